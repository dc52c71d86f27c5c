/*
 * Reads a file through POSIX calls into one string and, on top of that, turns Latin-1 text into
 * UTF-8 lines with uniform ends. A failure travels up as an empty optional; the message is written
 * once, by the byte reader.
 */
#include "base/file_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <system_error>

#include "base/latin1.h"

std::optional<std::string> readWholeFile(const std::string& path, std::string* error) {
    auto failed = [&](const std::string& what, int errnum) -> std::optional<std::string> {
        if (error) *error = what + " " + path + ": " + std::generic_category().message(errnum);
        return std::nullopt;
    };
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return failed("Cannot open", errno);
    std::string bytes;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            // close may overwrite errno, so the reason is saved before the descriptor is released.
            const int errnum = errno;
            ::close(fd);
            return failed("Cannot read", errnum);
        }
        bytes.append(chunk, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

std::optional<std::string> readTextFile(const std::string& path, std::string* error) {
    const std::optional<std::string> bytes = readWholeFile(path, error);
    if (!bytes) return std::nullopt;
    std::string text;
    text.reserve(bytes->size() + bytes->size() / 16);
    std::string_view rest(*bytes);
    while (!rest.empty()) {
        const size_t lf = rest.find('\n');
        // Without a further LF, lf is npos and substr takes all that is left, so an unfinished
        // last line is ended too: "a\nb" gives "a\r\nb\r\n".
        std::string_view line = rest.substr(0, lf);
        rest = lf == std::string_view::npos ? std::string_view() : rest.substr(lf + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        appendUtf8FromLatin1(text, line);
        text += "\r\n";
    }
    return text;
}
