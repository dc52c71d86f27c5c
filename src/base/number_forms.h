#pragma once
// The program's number conversions: rounding of shown and stored times, reading a whole
// number from a typed box, and the written forms of numbers in data files. All of them
// ignore the process locale, so a decimal comma never reaches a data file.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Rounds x to `decimals` places, a half going to the even neighbour. Whether x is a half
// is decided on the decimal value the user sees, i.e. the shortest text that reads back
// as x: 2.345 is an exact half at 2 places (-> 2.34) although its binary value lies a
// little below, 0.125 -> 0.12, 0.375 -> 0.38, 2.5 -> 2 and -2.5 -> -2 at 0 places.
// Infinities and NaN come back unchanged.
double roundHalfEven(double x, int decimals);

// Reads a whole number the way typed boxes are read: blanks (spaces, tabs) around it are
// allowed, an optional sign, digits with an optional decimal fraction after a full stop
// ("12.5", "12.", ".5"), the fraction rounded half to even ("2.5" -> 2, "3.5" -> 4).
// No value for anything else (empty, letters, "3c", exponents such as "1e3", a decimal
// comma) or for a result outside -32768..32767; `why` then tells which of the two it was.
enum class WholeFailure { NotANumber, OutOfRange };
std::optional<int16_t> wholeFromText(std::string_view text, WholeFailure* why = nullptr);

// Written forms: a full stop as decimal separator, "-" for negatives, no grouping, no
// blanks, no decimal point for a whole value ("5"), a zero before the point of a fraction
// ("0.25"), at most 7 (float32) or 15 (float64) significant digits. Magnitudes from 1e-5
// up to below 1e15 are plain decimals; beyond that exponent notation such as "1E+20" or
// "1.5E-07", which spreadsheets and statistics packages still read as numbers.
std::string float32Text(float value);
std::string float64Text(double value);
std::string wholeText(long long value);

// The same forms appended to `out`, for the record writer.
void appendFloat32(std::string& out, float value);
void appendFloat64(std::string& out, double value);
void appendWhole(std::string& out, long long value);
