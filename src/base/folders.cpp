/*
 * Picks the folders for program files, input and output by asking a folder service, then prepares
 * the input folder. choose builds on files, and its Choice is handed to input, where the folder
 * creation and copying take place.
 */
#include "base/folders.h"

#include <filesystem>
#include <system_error>

namespace folders {

std::string files(const platform::Folder& f) {
    const std::string program = f.path();
    if (f.isFolder(program + "/media")) return program;
    const std::string installed = f.installedFiles();
    if (!installed.empty() && f.isFolder(installed + "/media")) return installed;
    return program;
}

std::string files() { return files(platform::folder()); }

Choice choose(const platform::Folder& f) {
    Choice c;
    c.files = files(f);
    const std::string program = f.path();
    const std::string data = f.userData();
    // Files found in the installed folder rule out this branch even when Output beside the program
    // is writable.
    if (c.files == program && f.writable(program + "/Output")) {
        c.input = c.files + "/Input/";
        c.output = program + "/Output/";
    } else if (!data.empty()) {
        c.input = data + "/Input/";
        c.output = data + "/Output/";
        c.userCopy = true;
    } else {
        c.input = c.files + "/Input/";
        c.output = program + "/Output/";
    }
    return c;
}

Choice choose() { return choose(platform::folder()); }

std::string input(const Choice& c) {
    const std::string examples = c.files + "/Input/";
    if (!c.userCopy) return c.input;
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(c.input, ec);
    // The folder itself is tested rather than ec, so one left by an earlier run passes as well.
    if (!fs::is_directory(c.input, ec)) return examples;
    // Given ec, a missing examples folder yields an end iterator instead of an exception, and
    // nothing is copied.
    for (const fs::directory_entry& e : fs::directory_iterator(examples, ec)) {
        if (!e.is_regular_file(ec)) continue;
        const fs::path copy = fs::path(c.input) / e.path().filename();
        if (!fs::exists(copy, ec)) fs::copy_file(e.path(), copy, ec);
    }
    return c.input;
}

}  // namespace folders
