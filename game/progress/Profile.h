#pragma once
// The currency facade: reads and writes coins and keys through the store and
// tells the top bar to refresh.
#include <string>

namespace moonvale {

class Profile {
public:
    int GetGold() const;
    int GetKey() const;
    void AddGold(int goldBonus, const std::string& analytic);
    void SpendGold(int goldSpend);
    void AddKey(int amount, const std::string& analytic);
};

}  // namespace moonvale
