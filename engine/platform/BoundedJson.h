#pragma once
// JSON read from outside the program (server answers, the files the game keeps
// in its data folder) is parsed with a nesting limit, so no later recursive walk
// (dump, compare, copy) can run out of stack on a hostile text, and its fields are
// read with their types checked, so a field of the wrong type is an error the
// reader handles instead of an exception nobody catches.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace mv {

// Objects and arrays nested deeper than this are refused.
inline constexpr int kJsonMaxDepth = 64;

// The parsed value, or nothing when text is not JSON or nests deeper than
// maxDepth; error (when given) then says why.
std::optional<nlohmann::json> ParseBoundedJson(std::string_view text, std::string* error = nullptr,
                                               int maxDepth = kJsonMaxDepth);

// A field of the wrong type, or a number outside the range of the field.
class JsonFieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// object[key] as T (bool, a whole-number type, a floating type or std::string):
// fallback when the key is missing; throws JsonFieldError when object is not an
// object, the value has another type, or a number does not fit T (whole numbers
// must be whole and in range, floating ones finite).
template <class T>
T JsonField(const nlohmann::json& object, const char* key, T fallback) {
    if (!object.is_object()) throw JsonFieldError(std::string("not a JSON object where \"") + key + "\" was expected");
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    auto wrong = [&](const char* what) { return JsonFieldError(std::string("\"") + key + "\" is not " + what); };
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) throw wrong("true or false");
        return it->template get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!it->is_string()) throw wrong("a text");
        return it->template get<std::string>();
    } else if constexpr (std::is_integral_v<T>) {
        if (it->is_number_unsigned()) {
            const auto v = it->template get<std::uint64_t>();
            if (!std::in_range<T>(v)) throw wrong("a number in range");
            return static_cast<T>(v);
        }
        if (it->is_number_integer()) {
            const auto v = it->template get<std::int64_t>();
            if (!std::in_range<T>(v)) throw wrong("a number in range");
            return static_cast<T>(v);
        }
        throw wrong("a whole number");
    } else {
        static_assert(std::is_floating_point_v<T>, "JsonField reads bool, numbers and std::string");
        if (!it->is_number()) throw wrong("a number");
        const double v = it->template get<double>();
        if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max()))
            throw wrong("a number in range");
        return static_cast<T>(v);
    }
}

}  // namespace mv
