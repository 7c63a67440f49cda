#pragma once
// Whole numbers read from stored JSON: clamped into the int range (1e300 reads as
// the largest int), never cast out of it. Anything that is not a number is a
// damaged record and throws nlohmann::json::type_error, like get<int>().
#include <nlohmann/json.hpp>

namespace moonvale {

class JsonNumber {
public:
    static int Int(const nlohmann::json& j);
    // The member's value, or fallback when the member is missing.
    static int Member(const nlohmann::json& object, const char* name, int fallback);
};

}  // namespace moonvale
