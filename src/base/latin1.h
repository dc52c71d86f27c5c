#pragma once
// Texts live in UTF-8 inside the program; data and text files hold 8-bit Latin-1.
#include <string>
#include <string_view>

// Appends `utf8` as Latin-1; a character outside Latin-1 (or a byte that is not valid
// UTF-8) becomes "?".
void appendLatin1(std::string& out, std::string_view utf8);

// Every Latin-1 byte as its UTF-8 character.
void appendUtf8FromLatin1(std::string& out, std::string_view latin1);
std::string utf8FromLatin1(std::string_view latin1);
