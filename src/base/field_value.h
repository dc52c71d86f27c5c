#pragma once
// A tagged value that is empty or holds a whole number, a single or double number, a
// text, a date-time or a truth value; it takes the kind of what is assigned to it.
#include <cstdint>
#include <string>
#include <variant>

#include "base/platform.h"

class FieldValue {
public:
    enum class Kind { Empty, Whole, Single, Double, Text, DateTime, Truth };
    using Value = std::variant<std::monostate, long long, float, double, std::string, platform::DateTime, bool>;

    FieldValue() = default;
    FieldValue(int v) : value_(static_cast<long long>(v)) {}
    FieldValue(long v) : value_(static_cast<long long>(v)) {}
    FieldValue(long long v) : value_(v) {}
    FieldValue(float v) : value_(v) {}
    FieldValue(double v) : value_(v) {}
    FieldValue(std::string v) : value_(std::move(v)) {}
    FieldValue(const char* v) : value_(std::string(v)) {}
    FieldValue(platform::DateTime v) : value_(v) {}
    FieldValue(bool v) : value_(v) {}

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    bool isEmpty() const { return kind() == Kind::Empty; }
    const Value& value() const { return value_; }

    // The held number as a double (whole numbers widened; other kinds 0).
    double toDouble() const;

    bool operator==(const FieldValue&) const = default;

private:
    Value value_;
};
