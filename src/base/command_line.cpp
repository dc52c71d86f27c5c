/*
 * Interprets the command line of console tools and prints their help, version and usage texts.
 * There are two ways in: take() checks the whole line through parse() and hands over the
 * arguments, while answer() only looks for a help or version request through helpOrVersion() and
 * leaves the rest to the caller. Both write an exit status only when the program should end.
 */
#include "base/command_line.h"

#include <algorithm>
#include <cstdio>

#include "base/version.h"

namespace cmdline {

namespace {

struct Entry {
    std::string left, right;
};

// Entries in two columns, the second aligned after the widest first one.
std::string columns(const std::vector<Entry>& entries) {
    size_t width = 0;
    for (const Entry& e : entries) width = std::max(width, e.left.size());
    std::string out;
    // With "-h, --help" (10 characters) beside "-v, --version" (13), the first is padded by 13 -
    // 10 + 2 = 5 spaces and the second by 2.
    for (const Entry& e : entries) out += "  " + e.left + std::string(width - e.left.size() + 2, ' ') + e.right + "\n";
    return out;
}

std::string usage(const Tool& tool, const std::string& program) {
    std::string line = "Usage: " + program + " [options]";
    for (const Argument& a : tool.arguments) line += " " + a.name;
    return line + "\n";
}

}  // namespace

// Accepts only the help and version options; tool.options is not consulted here, but merely listed
// by helpText.
Parsed parse(const Tool& tool, const std::vector<std::string>& args) {
    Parsed out;
    bool optionsOver = false;
    for (const std::string& arg : args) {
        if (!optionsOver && arg == "--") {
            // Only the first "--" is dropped. Whatever follows is an argument, even a second "--"
            // or a word with a leading dash.
            optionsOver = true;
        } else if (!optionsOver && (arg == "-h" || arg == "--help")) {
            // The first request wins, so "-v -h" gives the version. Scanning goes on, and an
            // unknown option later in the line still makes the result Wrong.
            if (out.outcome == Parsed::Run) out.outcome = Parsed::Help;
        } else if (!optionsOver && (arg == "-v" || arg == "--version")) {
            if (out.outcome == Parsed::Run) out.outcome = Parsed::Version;
        } else if (!optionsOver && arg.size() > 1 && arg[0] == '-') {
            return {Parsed::Wrong, {}, "Unknown option '" + arg.substr(arg.find_first_not_of('-')) + "'."};
        } else {
            // A lone "-" and an empty string also count as arguments.
            out.arguments.push_back(arg);
        }
    }
    if (out.outcome != Parsed::Run) {
        // A help or version request needs no arguments, so those given are dropped and their
        // number is not checked.
        out.arguments.clear();
        return out;
    }
    // The count given is also the index of the first one missing: with two declared and one given,
    // arguments[1] is named.
    if (out.arguments.size() < tool.arguments.size())
        return {Parsed::Wrong, {}, "Missing argument " + tool.arguments[out.arguments.size()].name + "."};
    if (out.arguments.size() > tool.arguments.size())
        return {Parsed::Wrong, {}, "Unexpected argument '" + out.arguments[tool.arguments.size()] + "'."};
    return out;
}

// Unlike parse(), this rejects nothing: without a request before "--", the line comes back whole,
// including any "--".
Parsed helpOrVersion(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--") break;
        if (arg == "-h" || arg == "--help") return {Parsed::Help, {}, ""};
        if (arg == "-v" || arg == "--version") return {Parsed::Version, {}, ""};
    }
    return {Parsed::Run, args, ""};
}

std::string helpText(const Tool& tool, const std::string& program) {
    std::vector<Entry> options{{"-h, --help", "Displays help on commandline options."},
                               {"-v, --version", "Displays version information."}};
    for (const Argument& o : tool.options) options.push_back({o.name, o.description});
    std::string text = usage(tool, program) + tool.description + "\n\nOptions:\n" + columns(options);
    if (!tool.arguments.empty()) {
        std::vector<Entry> arguments;
        for (const Argument& a : tool.arguments) arguments.push_back({a.name, a.description});
        text += "\nArguments:\n" + columns(arguments);
    }
    return text;
}

std::string versionText(const Tool& tool) { return tool.name + " " + version::number() + "\n"; }

namespace {

bool print(const Tool& tool, const std::string& program, Parsed::Outcome outcome) {
    if (outcome == Parsed::Help) std::fputs(helpText(tool, program).c_str(), stdout);
    else if (outcome == Parsed::Version) std::fputs(versionText(tool).c_str(), stdout);
    else return false;
    return true;
}

}  // namespace

// True means the request has been answered and the program should end; false leaves status
// untouched. In take() true means the opposite: carry on.
bool answer(const Tool& tool, int argc, const char* const* argv, int& status) {
    const std::string program = argc > 0 ? argv[0] : tool.name;
    // Skips the program name; with argc 0 the minimum keeps the range empty instead of starting
    // past its end.
    const Parsed parsed = helpOrVersion(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    if (!print(tool, program, parsed.outcome)) return false;
    status = 0;
    return true;
}

bool take(const Tool& tool, int argc, const char* const* argv, std::vector<std::string>& arguments, int& status) {
    const std::string program = argc > 0 ? argv[0] : tool.name;
    const Parsed parsed = parse(tool, std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    if (parsed.outcome == Parsed::Run) {
        arguments = parsed.arguments;
        return true;
    }
    // Run has been dealt with above, so if print() returns false the outcome is Wrong.
    if (print(tool, program, parsed.outcome)) {
        status = 0;
        return false;
    }
    // Errors go to stderr with status 2, keeping stdout for requested texts; the caller's
    // arguments stay unchanged.
    std::fprintf(stderr, "%s: %s\n%s", tool.name.c_str(), parsed.error.c_str(), usage(tool, program).c_str());
    status = 2;
    return false;
}

}  // namespace cmdline
