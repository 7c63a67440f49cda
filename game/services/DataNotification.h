#pragma once
// The reminder texts: per kind of notification, titles and texts to pick from.
#include <map>
#include <string>
#include <vector>

#include "game/services/TypeNoti.h"

namespace moonvale {

struct DataNoti {
    std::vector<std::string> ListTitles;
    std::vector<std::string> ListContents;
};

struct DataNotification {
    std::map<TypeNoti, DataNoti> DictDataNoti;
    // The texts the game ships with.
    static DataNotification Default();
};

}  // namespace moonvale
