/*
 * Converts between the kinds a preference can be stored as and the int, float and string that
 * callers work with. The readers switch on the stored kind; when no conversion fits they return
 * false and leave out untouched. Finite numbers beyond float's range are clamped, not refused.
 * Text has to pass one strict parser before it counts as a number, and FromValue goes the opposite
 * way, from a caller's value to a stored one.
 */
#include "engine/prefs/PrefsValue.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/IntMath.h"

namespace mv {
namespace {
using Kind = StoredValue::Kind;

// 1e300 becomes the largest float, since casting a double beyond float's range is undefined. NaN
// fails both comparisons and passes through as NaN.
float ClampToFloat(double d) {
    const double m = std::numeric_limits<float>::max();
    return static_cast<float>(d > m ? m : d < -m ? -m : d);
}

// A text that is a whole number in its entirety ("300", "-2", "3e2"), finite.
bool ParseNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    // from_chars takes no leading space or plus sign and stops at the first character it cannot
    // use, so "12abc" leaves ptr short of end. It also accepts "inf" and "nan", which isfinite
    // turns away.
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}
}  // namespace

bool PrefsValue::ToInt(const StoredValue& v, int& out) {
    double d = 0;
    switch (v.kind) {
        case Kind::Integer: out = ClampToInt(v.integer); return true;
        case Kind::Real: d = v.real; break;
        case Kind::Text:
            if (!ParseNumber(v.text, d)) return false;
            break;
        case Kind::Null: return false;
    }
    if (!std::isfinite(d) || std::trunc(d) != d) return false;  // 300.5 is not a count of coins
    out = ClampToInt(d);
    return true;
}

bool PrefsValue::ToFloat(const StoredValue& v, float& out) {
    double d = 0;
    switch (v.kind) {
        case Kind::Integer: d = static_cast<double>(v.integer); break;
        case Kind::Real: d = v.real; break;
        case Kind::Text:
            if (!ParseNumber(v.text, d)) return false;
            break;
        case Kind::Null: return false;
    }
    if (!std::isfinite(d)) return false;
    out = ClampToFloat(d);
    return true;
}

bool PrefsValue::ToString(const StoredValue& v, std::string& out) {
    if (v.kind == Kind::Null) return false;
    out = Describe(v);
    return true;
}

bool PrefsValue::ToValue(const StoredValue& v, PlayerPrefs::Value& out) {
    switch (v.kind) {
        case Kind::Integer: out = ClampToInt(v.integer); return true;
        case Kind::Real: out = ClampToFloat(v.real); return true;
        case Kind::Text: out = v.text; return true;
        case Kind::Null: return false;
    }
    return false;
}

std::string PrefsValue::Describe(const StoredValue& v) {
    switch (v.kind) {
        case Kind::Integer: return std::to_string(v.integer);
        case Kind::Real: {
            char buf[64];
            // The shortest text that reads back as the same double: 300.0 gives "300".
            auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v.real);
            return ec == std::errc() ? std::string(buf, ptr) : "NaN";
        }
        case Kind::Text: return v.text;
        case Kind::Null: return "NULL";
    }
    return "";
}

StoredValue PrefsValue::FromValue(const PlayerPrefs::Value& value) {
    StoredValue v;
    if (auto* i = std::get_if<int>(&value)) {
        v.kind = Kind::Integer;
        v.integer = *i;
    } else if (auto* f = std::get_if<float>(&value)) {
        v.kind = Kind::Real;
        // Widening to double is exact, but it shows in Describe: 0.1f comes out as
        // "0.10000000149011612".
        v.real = *f;
    } else {
        v.kind = Kind::Text;
        v.text = std::get<std::string>(value);
    }
    return v;
}

}  // namespace mv
