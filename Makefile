BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build deps package bench fuzz clean

deps:
	@tools/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD) && ./quarnel

test: build
	@tools/test-locale
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The Debian package quarnel_<version>_amd64.deb, in the build folder.
package: build
	cd $(BUILD) && cpack -G DEB

bench: build
	@cd $(BUILD) && for b in ./bench_*; do [ -f "$$b" ] && [ -x "$$b" ] || continue; echo "== $$b"; QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} $$b || exit 1; done

# Every fuzz target in fuzz/ is built with clang's libFuzzer and sanitizers over the pure
# core and run for FUZZ_SECONDS from its seeds in fuzz/corpus/<target>/; new inputs go to
# $(FUZZ_BUILD)/corpus-<target>/, so the committed seeds stay as they are.
FUZZ_SECONDS ?= 60
FUZZ_BUILD ?= build-fuzz
FUZZ_CORE = $(shell find src/base src/puzzle src/experiment src/game src/london -name '*.cpp' 2>/dev/null)

fuzz:
	@mkdir -p $(FUZZ_BUILD)
	@for f in fuzz/*.cpp; do \
	  name=$$(basename $$f .cpp); \
	  echo "== $$name ($(FUZZ_SECONDS) s)"; \
	  clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
	    -Isrc $$f $(FUZZ_CORE) -o $(FUZZ_BUILD)/$$name || exit 1; \
	  mkdir -p $(FUZZ_BUILD)/corpus-$$name fuzz/corpus/$$name; \
	  $(FUZZ_BUILD)/$$name -max_total_time=$(FUZZ_SECONDS) -timeout=10 \
	    $(FUZZ_BUILD)/corpus-$$name fuzz/corpus/$$name || exit 1; \
	done

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD)
