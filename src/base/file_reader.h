#pragma once
// Whole files read at once: the problem file as its bytes, the instruction and debriefing
// texts as lines. Files hold 8-bit Latin-1.
#include <optional>
#include <string>

// Every byte of the file. No value for a file that cannot be opened or read; `error` then
// names what failed, the path and the reason ("Cannot open PATH: No such file or directory").
std::optional<std::string> readWholeFile(const std::string& path, std::string* error = nullptr);

// A text file: every line, without its line end (CR LF or LF), followed by CR LF; Latin-1
// bytes become UTF-8. An empty file gives "". Fails as readWholeFile.
std::optional<std::string> readTextFile(const std::string& path, std::string* error = nullptr);
