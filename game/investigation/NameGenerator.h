#pragma once
// Short player handles for figures that need a name (read from
// content/data/names.json); the line-up itself shows none.
#include <string>
#include <vector>

namespace moonvale {

class NameGenerator {
public:
    // The fixed, ordered list.
    static const std::vector<std::string>& Names();
    // One handle drawn uniformly; empty when the list could not be read.
    static std::string GetName();
};

}  // namespace moonvale
