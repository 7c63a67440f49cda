#pragma once
// The player's consent to personalised ads, as the ad network reads it: from the
// preference "agreeGDPR" (1 agreed; 0 never answered and 2 refused count as no),
// and announced to listeners the moment the player answers.
#include <functional>

namespace moonvale {

class AdConsent {
public:
    static bool Agreed();
    // Stores the answer and tells every listener at once.
    static void Answer(bool agreed);
    static int AddListener(std::function<void(bool agreed)> listener);
    static void RemoveListener(int id);
};

}  // namespace moonvale
