/*
 * Splits a file into CSV lines with one byte of look-ahead over a 64 KiB buffer. next() takes
 * bytes from get() and peek(), which both refill through fill(), and tracks whether it is inside
 * quotes to decide if a comma or CR LF separates or belongs to the text.
 */
#include "experiment/data_lines.h"

namespace datalines {

Reader::Reader(const std::string& path) : buffer_(1 << 16) { in_.open(path, std::ios::binary); }

// Refills only when every buffered byte is used, so a CR at the end of one block still sees the LF
// that starts the next.
bool Reader::fill() {
    if (at_ < end_) return true;
    if (!in_) return false;
    in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    at_ = 0;
    end_ = static_cast<size_t>(in_.gcount());
    return end_ > 0;
}

// The cast keeps byte 255 apart from EOF, which is negative.
int Reader::get() { return fill() ? static_cast<unsigned char>(buffer_[at_++]) : EOF; }

int Reader::peek() { return fill() ? static_cast<unsigned char>(buffer_[at_]) : EOF; }

// The line "a""b",c gives the two fields a"b and c.
bool Reader::next(Line& line) {
    line = Line{};
    line.number = physical_;
    std::string field;
    bool quoted = false, wasQuoted = false, any = false;
    size_t bytes = 0;
    auto push = [&] {
        if (!line.tooLong) line.fields.push_back(field);
        field.clear();
        wasQuoted = false;
    };
    for (int c; (c = get()) != EOF;) {
        any = true;
        // Past the limit the bytes are still parsed but not kept, so the quotes stay tracked and
        // the next call starts at the right line.
        if (++bytes > MaxLineBytes && !line.tooLong) {
            line.tooLong = true;
            line.fields.clear();
            field.clear();
        }
        // The LF of a closing CR LF is taken by get() further down and is counted there instead.
        if (c == '\n') ++physical_;
        if (c == 0 || (c < 32 && c != '\r' && c != '\n' && c != '\t')) line.binary = true;
        if (quoted) {
            if (c == '"') {
                if (peek() == '"') {
                    get();
                    if (!line.tooLong) field += '"';
                } else {
                    quoted = false;
                    wasQuoted = true;
                }
            } else if (!line.tooLong) {
                field += static_cast<char>(c);
            }
            continue;
        }
        if (c == '\r' && peek() == '\n') {
            get();
            ++physical_;
            push();
            return true;
        }
        if (c == ',') {
            push();
        } else if (c == '"') {
            if (!field.empty() || wasQuoted) line.strayQuote = true;
            quoted = true;
        } else {
            if (wasQuoted) line.strayQuote = true;
            if (!line.tooLong) field += static_cast<char>(c);
        }
    }
    if (!any) return false;
    push();
    // The file ended before a CR LF, perhaps inside quotes; what was read is still delivered.
    line.ended = false;
    return true;
}

}  // namespace datalines
