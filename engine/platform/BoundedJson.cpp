#include "engine/platform/BoundedJson.h"

namespace mv {
namespace {
struct TooDeep {};
}  // namespace

std::optional<nlohmann::json> ParseBoundedJson(std::string_view text, std::string* error, int maxDepth) {
    using Event = nlohmann::json::parse_event_t;
    // The callback hears where each object or array starts, with the depth of its
    // parent; past the limit the parse stops there, before the rest is read.
    nlohmann::json::parser_callback_t limit = [maxDepth](int depth, Event event, nlohmann::json&) {
        if ((event == Event::object_start || event == Event::array_start) && depth >= maxDepth) throw TooDeep{};
        return true;
    };
    try {
        return nlohmann::json::parse(text.begin(), text.end(), limit);
    } catch (const TooDeep&) {
        if (error) *error = "nested deeper than " + std::to_string(maxDepth) + " levels";
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
    }
    return std::nullopt;
}

}  // namespace mv
