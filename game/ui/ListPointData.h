#pragma once
// One level as the map shows it: its key, whether it is locked, open or done.
#include <cstdint>

namespace moonvale {

enum class Status : int32_t { Lock = 0, Open = 1, Complete = 2 };

struct ListPointData {
    int IndexPos = 0;  // the level's key, from 1
    moonvale::Status Status = moonvale::Status::Lock;
    int LevelID = 0;
    bool operator==(const ListPointData&) const = default;
};

}  // namespace moonvale
