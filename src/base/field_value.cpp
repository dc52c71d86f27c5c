/*
 * Widens the held number to double, choosing std::get by kind so that none can throw.
 */
#include "base/field_value.h"

double FieldValue::toDouble() const {
    switch (kind()) {
    case Kind::Whole: return static_cast<double>(std::get<long long>(value_));
    case Kind::Single: return std::get<float>(value_);
    case Kind::Double: return std::get<double>(value_);
    default: return 0.0;
    }
}
