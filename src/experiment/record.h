#pragma once
// The one line encoding of every data file. A record is an ordered, non-empty list of
// items; each item is followed by a comma (separator mark, the default) or by CR LF (line
// end mark, only on the last item). A record whose last item keeps the separator leaves
// its line open, and the next record written to the same file continues it.
//
//   using namespace records;
//   file.write(Record{} << text("a") << int16(5) << text("b").end());   // "a",5,"b" CR LF
//   file.write({text("[trial]> "), int16(trial)});                      // "[trial]> ",1,
#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "base/field_value.h"

namespace records {

class Item {
public:
    using Value = std::variant<std::string, int16_t, int32_t, float, double, FieldValue>;
    enum class Kind { Text, Int16, Int32, Float32, Float64, Field };

    explicit Item(Value v) : value_(std::move(v)) {}

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    const Value& value() const { return value_; }
    bool endsLine() const { return endsLine_; }

    // The same item carrying the line end mark.
    Item end() const& {
        Item copy(*this);
        copy.endsLine_ = true;
        return copy;
    }
    Item end() && {
        endsLine_ = true;
        return std::move(*this);
    }

private:
    Value value_;
    bool endsLine_ = false;
};

// Item makers; texts are given in UTF-8.
inline Item text(std::string t) { return Item(Item::Value(std::in_place_type<std::string>, std::move(t))); }
inline Item int16(int16_t v) { return Item(Item::Value(std::in_place_type<int16_t>, v)); }
inline Item int32(int32_t v) { return Item(Item::Value(std::in_place_type<int32_t>, v)); }
inline Item float32(float v) { return Item(Item::Value(std::in_place_type<float>, v)); }
inline Item float64(double v) { return Item(Item::Value(std::in_place_type<double>, v)); }
inline Item field(FieldValue v) { return Item(Item::Value(std::in_place_type<FieldValue>, std::move(v))); }
// The single empty item of a blank-line record (writes CR LF alone).
inline Item blankLine() { return field(FieldValue()).end(); }

class Record {
public:
    Record() = default;
    Record(std::initializer_list<Item> items) : items_(items) {}

    Record& operator<<(Item item) & {
        items_.push_back(std::move(item));
        return *this;
    }
    Record&& operator<<(Item item) && {
        items_.push_back(std::move(item));
        return std::move(*this);
    }

    const std::vector<Item>& items() const { return items_; }
    // Non-empty, and a line end mark at most on the last item.
    bool wellFormed() const;
    // Whether the record leaves its line open.
    bool leavesLineOpen() const { return !items_.empty() && !items_.back().endsLine(); }

private:
    std::vector<Item> items_;
};

// A record of texts, as the lines of column names are: `names` in order, the last one
// ending the line when asked.
Record texts(std::initializer_list<const char*> names, bool endsLine);
// One trial's column names: each of `names` followed by the trial's number ("Moves_3").
Record numberedTexts(std::initializer_list<const char*> names, int trial);

// The written form of a field value, without separator: empty writes nothing, numbers
// as in number_forms.h, text quoted as Latin-1 with a quote inside doubled, a date-time "#2002-01-18 14:03:07#" (at
// midnight the date alone, "#2002-01-18#"), a truth value "#TRUE#" or "#FALSE#".
void appendForm(std::string& out, const FieldValue& v);
std::string writtenForm(const FieldValue& v);

// The bytes a record adds to its file, in Latin-1.
void appendEncoded(std::string& out, const Record& r);
std::string encode(const Record& r);

}  // namespace records
