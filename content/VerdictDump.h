#pragma once
// The driver's "verdict" member: null unless a verdict screen is open.
#include <nlohmann/json.hpp>

namespace moonvale {
nlohmann::json VerdictDump();
}
