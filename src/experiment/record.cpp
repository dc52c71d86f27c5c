/*
 * Turns records and field values into the bytes of data file lines. appendEncoded walks the items,
 * lets ItemWriter pick the writer by the stored type, and then adds the comma or line end. Field
 * values take the way through appendForm, which uses the same number and quoting helpers, so a
 * text looks alike on both ways. The append functions add to the caller's string and leave what it
 * already holds.
 */
#include "experiment/record.h"

#include "base/latin1.h"
#include "base/number_forms.h"

namespace records {

namespace {

void appendQuoted(std::string& out, const std::string& utf8) {
    // A quote inside is doubled, as every CSV reader expects; a line break stays as typed.
    out += '"';
    // Marks where this text begins, so that neither the opening quote nor earlier output is
    // doubled. The text a"b ends up as "a""b".
    const size_t from = out.size();
    appendLatin1(out, utf8);
    if (out.find('"', from) != std::string::npos) {
        std::string doubled;
        for (size_t i = from; i < out.size(); ++i) {
            if (out[i] == '"') doubled += '"';
            doubled += out[i];
        }
        out.replace(from, std::string::npos, doubled);
    }
    out += '"';
}

void appendTwoDigits(std::string& out, int v) {
    // Gives exactly two digits: 7 becomes 07, and of a larger number only the last two digits
    // remain.
    out += static_cast<char>('0' + v / 10 % 10);
    out += static_cast<char>('0' + v % 10);
}

void appendDateTime(std::string& out, const platform::DateTime& t) {
    out += '#';
    for (int div = 1000; div > 0; div /= 10) out += static_cast<char>('0' + t.year / div % 10);
    out += '-';
    appendTwoDigits(out, t.month);
    out += '-';
    appendTwoDigits(out, t.day);
    if (t.hour != 0 || t.minute != 0 || t.second != 0) {
        out += ' ';
        appendTwoDigits(out, t.hour);
        out += ':';
        appendTwoDigits(out, t.minute);
        out += ':';
        appendTwoDigits(out, t.second);
    }
    out += '#';
}

// Has one overload for each alternative of Item::Value, so std::visit finds an exact match without
// converting a number.
struct ItemWriter {
    std::string& out;
    void operator()(const std::string& t) const { appendQuoted(out, t); }
    void operator()(int16_t v) const { appendWhole(out, v); }
    void operator()(int32_t v) const { appendWhole(out, v); }
    void operator()(float v) const { appendFloat32(out, v); }
    void operator()(double v) const { appendFloat64(out, v); }
    void operator()(const FieldValue& v) const { appendForm(out, v); }
};

}  // namespace

Record texts(std::initializer_list<const char*> names, bool endsLine) {
    Record r;
    size_t k = 0;
    for (const char* n : names) {
        ++k;
        r << (endsLine && k == names.size() ? text(n).end() : text(n));
    }
    return r;
}

Record numberedTexts(std::initializer_list<const char*> names, int trial) {
    const std::string number = std::to_string(trial);
    Record r;
    for (const char* n : names) r << text(n + number);
    return r;
}

bool Record::wellFormed() const {
    if (items_.empty()) return false;
    // Stops before the last item, the one place where a line end mark is allowed.
    for (size_t i = 0; i + 1 < items_.size(); ++i)
        if (items_[i].endsLine()) return false;
    return true;
}

// Each std::get relies on kind() naming the alternative really held; a mismatch would throw. An
// empty value between two others shows as two commas in a row.
void appendForm(std::string& out, const FieldValue& v) {
    const auto& value = v.value();
    switch (v.kind()) {
    case FieldValue::Kind::Empty: break;
    case FieldValue::Kind::Whole: appendWhole(out, std::get<long long>(value)); break;
    case FieldValue::Kind::Single: appendFloat32(out, std::get<float>(value)); break;
    case FieldValue::Kind::Double: appendFloat64(out, std::get<double>(value)); break;
    case FieldValue::Kind::Text: appendQuoted(out, std::get<std::string>(value)); break;
    case FieldValue::Kind::DateTime: appendDateTime(out, std::get<platform::DateTime>(value)); break;
    case FieldValue::Kind::Truth: out += std::get<bool>(value) ? "#TRUE#" : "#FALSE#"; break;
    }
}

std::string writtenForm(const FieldValue& v) {
    std::string s;
    appendForm(s, v);
    return s;
}

void appendEncoded(std::string& out, const Record& r) {
    for (const Item& item : r.items()) {
        std::visit(ItemWriter{out}, item.value());
        // The mark is written as the item carries it, without asking wellFormed, so a line end on
        // a middle item splits the record there.
        out += item.endsLine() ? "\r\n" : ",";
    }
}

std::string encode(const Record& r) {
    std::string s;
    appendEncoded(s, r);
    return s;
}

}  // namespace records
