/*
 * Converts JSON numbers to int, clamping those out of range and throwing on other types.
 */
#include "game/progress/JsonNumber.h"

#include <string>

#include "engine/core/IntMath.h"

namespace moonvale {

int JsonNumber::Int(const nlohmann::json& j) {
    // Unsigned comes first because is_number_integer is true for it too, and a value beyond
    // int64_t would turn negative there. 3000000000 gives INT_MAX.
    if (j.is_number_unsigned()) {
        const auto u = j.get<uint64_t>();
        return u > static_cast<uint64_t>(INT_MAX) ? INT_MAX : static_cast<int>(u);
    }
    if (j.is_number_integer()) return mv::ClampToInt(static_cast<long long>(j.get<int64_t>()));
    if (j.is_number_float()) return mv::ClampToInt(j.get<double>());
    throw nlohmann::json::type_error::create(302, std::string("type must be number, but is ") + j.type_name(), &j);
}

int JsonNumber::Member(const nlohmann::json& object, const char* name, int fallback) {
    auto it = object.find(name);
    // A member that is present but null throws; the fallback covers absence alone.
    return it == object.end() ? fallback : Int(*it);
}

}  // namespace moonvale
