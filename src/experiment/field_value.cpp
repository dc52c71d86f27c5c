/*
 * Reads a stored value as a whole number or a double, according to its kind. Kinds other than
 * Whole, Single and Double give 0, and toWhole cuts fractions towards zero: 2.9 gives 2, -2.9
 * gives -2.
 */
#include "experiment/field_value.h"

long long FieldValue::toWhole() const {
    switch (kind()) {
    case Kind::Whole: return std::get<long long>(value_);
    case Kind::Single: return static_cast<long long>(std::get<float>(value_));
    case Kind::Double: return static_cast<long long>(std::get<double>(value_));
    default: return 0;
    }
}

double FieldValue::toDouble() const {
    switch (kind()) {
    case Kind::Whole: return static_cast<double>(std::get<long long>(value_));
    case Kind::Single: return std::get<float>(value_);
    case Kind::Double: return std::get<double>(value_);
    default: return 0.0;
    }
}
