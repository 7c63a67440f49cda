#pragma once
// The suspects' thought texts: what the culprit lets slip and what innocents
// chat about. Read from content/data/thoughts.json.
#include <string>
#include <vector>

namespace moonvale {

class ThinkOfSuspect {
public:
    std::vector<std::string> CriminalThink;
    std::vector<std::string> NormalThink;

    // False (lists left empty, reason logged) when the file is missing or malformed.
    bool LoadFile(const std::string& path);
    // The game's texts, read once.
    static const ThinkOfSuspect& Default();
};

}  // namespace moonvale
