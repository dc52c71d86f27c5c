#pragma once
// Reading the experiment's data files back the way a CSV reader does: lines end with
// CR LF outside quotes, fields are split at commas outside quotes, a doubled quote
// inside a quoted field is one quote. The tests keep this reader of their own beside the
// program's (experiment/data_lines.h) on purpose: what the program writes, the summary
// tool's merged tables too, is read back by code that shares nothing with the program, so
// a fault in the program's reader cannot pass by reading its own output.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace datafiles {

inline std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

using Row = std::vector<std::string>;

// Every line as its fields; `torn` tells whether the text ended without a line end (the
// last row is then the torn part).
inline std::vector<Row> rows(const std::string& text, bool* torn = nullptr) {
    std::vector<Row> out;
    Row row;
    std::string field;
    bool quoted = false, any = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        any = true;
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.push_back(field);
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            row.push_back(field);
            out.push_back(row);
            row.clear();
            field.clear();
            any = false;
            ++i;
        } else {
            field += c;
        }
    }
    if (torn) *torn = any;
    if (any) {
        row.push_back(field);
        out.push_back(row);
    }
    return out;
}

inline std::vector<Row> fileRows(const std::string& path, bool* torn = nullptr) { return rows(contents(path), torn); }

// The lines of a text split at CR LF (a last part without a line end included).
inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t from = 0;
    for (size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
        out.push_back(text.substr(from, at - from));
    if (from < text.size()) out.push_back(text.substr(from));
    return out;
}

}  // namespace datafiles
