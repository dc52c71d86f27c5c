#pragma once
// The program's version numbers. The about and exit dialogs, the --version of the program
// and of every command-line tool, and the package (CMakeLists.txt reads them from here)
// all take them from this one place.
#include <string>

namespace version {

inline constexpr int Major = 1;
inline constexpr int Minor = 6;
inline constexpr int Revision = 0;

// "1.6.0"
inline std::string number() {
    return std::to_string(Major) + "." + std::to_string(Minor) + "." + std::to_string(Revision);
}

}  // namespace version
