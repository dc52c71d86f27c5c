#pragma once
// Reading the data files back, line by line, as a CSV reader reads them: fields split at
// commas outside quotes, a doubled quote inside a quoted field one quote, a line ending
// at CR LF outside quotes (a line break typed into a text stays inside its field). Bytes
// are kept as they are (Latin-1 in the exact files, UTF-8 in the tables). Memory stays
// bounded whatever the file: a line longer than MaxLineBytes is skipped and reported.
#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

namespace datalines {

inline constexpr size_t MaxLineBytes = 1 << 20;

struct Line {
    std::vector<std::string> fields;
    size_t number = 0;       // the physical line it starts on, from 1
    bool ended = true;       // false: the file ends inside this line (torn)
    bool binary = false;     // holds a NUL or another control byte that no data file writes
    bool tooLong = false;    // longer than MaxLineBytes; its fields are not kept
    bool strayQuote = false; // a quote inside an unquoted field, or text after a closing quote
};

class Reader {
public:
    explicit Reader(const std::string& path);
    bool isOpen() const { return in_.is_open(); }
    // The next line; false at the end of the file.
    bool next(Line& line);

private:
    int get();
    int peek();
    bool fill();
    std::ifstream in_;
    std::vector<char> buffer_;
    size_t at_ = 0, end_ = 0;
    size_t physical_ = 1;
};

}  // namespace datalines
