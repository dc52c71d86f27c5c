/*
 * Turns numbers into text and back with std::to_chars, std::from_chars and a hand-written scan.
 * Writing and rounding share one route: the value becomes scientific text, splitScientific takes
 * that apart into digits and an exponent, and the result is built from those. Zero, NaN and
 * infinities are dealt with before the split, which expects digits and an exponent. wholeFromText
 * rounds from the typed digits and never passes through a floating-point value.
 */
#include "base/number_forms.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// A finite, non-zero number as decimal digits d1 d2 ... dn (no trailing zeros) and the
// exponent of d1, so that |x| = d1.d2...dn x 10^exponent.
struct Decimal {
    bool negative = false;
    // The shortest text of a double has at most 17 digits and the writers ask for at most 15, so
    // 24 places suffice.
    char digits[24];
    int count = 0;
    int exponent = 0;
};

// Splits the scientific text "-d.ddde+XX" that std::to_chars makes.
Decimal splitScientific(const char* first, const char* last) {
    Decimal d;
    if (*first == '-') {
        d.negative = true;
        ++first;
    }
    const char* p = first;
    // Digits are gathered without the point: "-1.250e+02" ends as negative, digits 125 and
    // exponent 2 once the trailing zero is dropped.
    for (; p != last && *p != 'e'; ++p)
        if (*p != '.') d.digits[d.count++] = *p;
    ++p;  // 'e'
    const bool negativeExponent = *p == '-';
    ++p;  // sign
    int e = 0;
    std::from_chars(p, last, e);
    d.exponent = negativeExponent ? -e : e;
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
    return d;
}

void appendDecimal(std::string& out, const Decimal& d) {
    if (d.negative) out += '-';
    if (d.exponent >= -5 && d.exponent <= 14) {
        if (d.exponent >= 0) {
            // exponent + 1 digits stand before the point, filled up with zeros when fewer are
            // held: digits 15 with exponent 3 give "1500", digits 125 with exponent 1 give "12.5".
            const int whole = d.exponent + 1;
            for (int i = 0; i < whole; ++i) out += i < d.count ? d.digits[i] : '0';
            if (d.count > whole) {
                out += '.';
                out.append(d.digits + whole, d.count - whole);
            }
        } else {
            out += "0.";
            // Digits 25 with exponent -3 take two zeros here and become "0.0025".
            out.append(-d.exponent - 1, '0');
            out.append(d.digits, d.count);
        }
        return;
    }
    out += d.digits[0];
    if (d.count > 1) {
        out += '.';
        out.append(d.digits + 1, d.count - 1);
    }
    out += 'E';
    out += d.exponent < 0 ? '-' : '+';
    const int e = std::abs(d.exponent);
    if (e < 10) out += '0';
    char buf[8];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, e).ptr);
}

template <class Float>
void appendFloat(std::string& out, Float value, int significant) {
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Inf" : "Inf";
        return;
    }
    if (value == 0) {  // also -0
        out += '0';
        return;
    }
    char buf[64];
    // The precision counts digits after the point, hence one less than the significant digits.
    // Rounding happens before appendDecimal picks the layout, so 999999999999999.9 at 15 digits
    // becomes "1E+15".
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, significant - 1);
    appendDecimal(out, splitScientific(buf, r.ptr));
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double roundHalfEven(double x, int decimals) {
    if (!std::isfinite(x) || x == 0.0) return x;
    // The shortest round-trip text is the value the user sees; round that text.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
    const Decimal d = splitScientific(buf, r.ptr);
    // For 2.345 at 2 places the exponent is 0 and kept is 3: whole becomes 234, the next digit is
    // a bare 5, and the even 234 stays.
    const long kept = static_cast<long>(d.exponent) + 1 + decimals;  // digits before the cut
    if (kept >= d.count) return x;
    // Here the value is below a tenth of the last kept place, as 0.04 at 0 places, and gives a
    // zero of its own sign. With kept 0 it may still round up: 0.6 gives 1.
    if (kept < 0) return d.negative ? -0.0 : 0.0;
    // kept is less than the digit count, so at most 16 digits are gathered and whole cannot
    // overflow.
    unsigned long long whole = 0;
    for (long i = 0; i < kept; ++i) whole = whole * 10 + static_cast<unsigned>(d.digits[i] - '0');
    const char next = d.digits[kept];
    const bool beyondHalf = kept + 1 < d.count;  // no trailing zeros: any further digit is > 0
    if (next > '5' || (next == '5' && (beyondHalf || whole % 2 == 1))) ++whole;
    // whole x 10^-decimals, read back as the nearest double.
    char text[64];
    char* p = std::to_chars(text, text + 32, whole).ptr;
    *p++ = 'e';
    p = std::to_chars(p, text + sizeof text, -decimals).ptr;
    double result = 0;
    std::from_chars(text, p, result);
    return d.negative ? -result : result;
}

std::optional<int16_t> wholeFromText(std::string_view text, WholeFailure* why) {
    auto fails = [why](WholeFailure failure) -> std::optional<int16_t> {
        if (why) *why = failure;
        return std::nullopt;
    };
    size_t i = 0, n = text.size();
    while (i < n && isBlank(text[i])) ++i;
    while (n > i && isBlank(text[n - 1])) --n;
    bool negative = false;
    if (i < n && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long magnitude = 0;
    int digits = 0;
    for (; i < n && isDigit(text[i]); ++i, ++digits) {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > 100000) magnitude = 100000;  // already out of range; stop growing
    }
    char firstFraction = '0';
    bool fractionBeyond = false;
    if (i < n && text[i] == '.') {
        ++i;
        for (int place = 0; i < n && isDigit(text[i]); ++i, ++place, ++digits) {
            if (place == 0) firstFraction = text[i];
            else if (text[i] != '0') fractionBeyond = true;
        }
    }
    // A lone sign or full stop has no digits, and an unread character such as the "c" of "3c"
    // leaves i short of n.
    if (digits == 0 || i != n) return fails(WholeFailure::NotANumber);
    // Rounding works on the magnitude and comes before the range test: "32767.5" rises to 32768
    // and is out of range, while "-32768.5" stays at -32768 and is accepted.
    if (firstFraction > '5' || (firstFraction == '5' && (fractionBeyond || magnitude % 2 == 1))) ++magnitude;
    const long value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        return fails(WholeFailure::OutOfRange);
    return static_cast<int16_t>(value);
}

void appendFloat32(std::string& out, float value) { appendFloat(out, value, 7); }
void appendFloat64(std::string& out, double value) { appendFloat(out, value, 15); }

void appendWhole(std::string& out, long long value) {
    // The longest value, the lowest long long, takes 20 characters with its sign, so to_chars
    // cannot run out of room.
    char buf[24];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
}

std::string float32Text(float value) {
    std::string s;
    appendFloat32(s, value);
    return s;
}

std::string float64Text(double value) {
    std::string s;
    appendFloat64(s, value);
    return s;
}

std::string wholeText(long long value) {
    std::string s;
    appendWhole(s, value);
    return s;
}
