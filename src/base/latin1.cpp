/*
 * Converts between UTF-8 and Latin-1, appending to the caller's string so that one buffer can
 * gather many pieces. The way to Latin-1 can lose characters; the way back cannot, as each byte is
 * itself a code point below 256.
 */
#include "base/latin1.h"

void appendLatin1(std::string& out, std::string_view utf8) {
    const size_t n = utf8.size();
    for (size_t i = 0; i < n;) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // Length of the sequence from its lead byte; 0 for a byte that cannot lead one.
        const size_t length = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        // Counts the lead byte and the continuation bytes that really follow. A broken sequence
        // gives one '?' for all of them: E2 82 before 'A' becomes "?A", and the 'A' survives.
        size_t valid = 1;
        while (valid < length && i + valid < n && (static_cast<unsigned char>(utf8[i + valid]) & 0xC0) == 0x80)
            ++valid;
        if (length == 0 || valid < length) {
            out += '?';
            i += valid;
            continue;
        }
        // Only two-byte sequences led by C2 or C3 lie inside Latin-1.
        if (length == 2 && c <= 0xC3)
            out += static_cast<char>(((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F));
        else
            out += '?';
        i += length;
    }
}

void appendUtf8FromLatin1(std::string& out, std::string_view latin1) {
    for (const char ch : latin1) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            // The top two bits go into the lead byte, the low six into the second: E9 becomes C3
            // A9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
}

std::string utf8FromLatin1(std::string_view latin1) {
    std::string s;
    s.reserve(latin1.size());
    appendUtf8FromLatin1(s, latin1);
    return s;
}
