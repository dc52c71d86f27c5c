#pragma once
// The command line of the program's command-line tools. They answer --help and --version
// as the program itself does (Qt's parser there): the help lists the usage, the tool's
// description, the two options and the arguments; the version is the tool's name and the
// version number. Anything else beginning with '-' is an unknown option.
#include <string>
#include <vector>

namespace cmdline {

struct Argument {
    std::string name;         // as the usage shows it ("FILE")
    std::string description;  // one line
};

struct Tool {
    std::string name;         // "quarnel-problems"
    std::string description;  // one or more lines, shown under the usage
    std::vector<Argument> arguments;  // every one must be given, in this order
    // Options of a tool that reads its own command line (see answer), listed after
    // --help and --version ("--merge OUT").
    std::vector<Argument> options = {};
};

struct Parsed {
    enum Outcome { Run, Help, Version, Wrong };
    Outcome outcome = Run;
    std::vector<std::string> arguments;  // for Run: the arguments, in order
    std::string error;                   // for Wrong: what is wrong, one line
};

// args: the command line without the program's own name (argv[1] on).
Parsed parse(const Tool& tool, const std::vector<std::string>& args);

// The help text; program: the name the tool was started by (argv[0]).
std::string helpText(const Tool& tool, const std::string& program);
// "quarnel-problems 1.6.0" and a line end.
std::string versionText(const Tool& tool);

// For a tool that reads its own options and arguments: Help or Version when the command
// line asks for one (before any "--"), else Run with all of `args`.
Parsed helpOrVersion(const std::vector<std::string>& args);

// Prints the help or the version when the command line asks for one and returns true with
// `status` 0; false when the tool should read its command line itself.
bool answer(const Tool& tool, int argc, const char* const* argv, int& status);

// Parses argv; prints the help or the version to standard output (status 0), or a wrong
// command line's error and the usage line to the error stream (status 2). Returns true,
// with the arguments, when the tool should run; otherwise `status` is the exit status.
bool take(const Tool& tool, int argc, const char* const* argv, std::vector<std::string>& arguments, int& status);

}  // namespace cmdline
