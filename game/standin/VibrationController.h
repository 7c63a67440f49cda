#pragma once
// Stand-in vibrator: remembers every request (milliseconds), vibrates nothing.
#include <vector>

#include "engine/core/Component.h"

namespace moonvale {

class VibrationController : public mv::Component {
public:
    void Vibrate(long miliseconds) { requests.push_back(miliseconds); }
    std::vector<long> requests;
};

}  // namespace moonvale
