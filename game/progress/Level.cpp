/*
 * Redraws a level's culprit and what depends on it. RedrawCulprit must set Roler first, because
 * SetTarget and SetItemRoler read it.
 */
#include "game/progress/Level.h"

#include "engine/core/Random.h"

namespace moonvale {

int Level::SetRoler() const { return mv::Random::Range(0, static_cast<int>(dictCharacter.size())); }

void Level::SetTarget() {
    int n = static_cast<int>(dictCharacter.size());
    // With 5 suspects, keys 0 and 1 point at the culprit and 2 to 4 at a random key, possibly
    // their own.
    for (int key = 0; key < n; ++key) dictCharacter[key].target = key < n / 2 ? Roler : mv::Random::Range(0, n);
}

void Level::SetFuntion() {
    isMove = true;
    isLook = true;
    if (mv::Random::Range(0, 2) == 0) isThink = true;
    else isItems = true;
}

void Level::SetItemRoler() {
    auto it = dictCharacter.find(Roler);
    if (it == dictCharacter.end()) return;
    const Outfit& o = it->second.character;
    for (const std::string& picture : items.ItemList)
        for (const std::string* element : {&o.Glass, &o.Hair, &o.Hat, &o.Skin})
            if (*element == picture) ItemRoler.push_back(picture);
}

void Level::RedrawCulprit() {
    Roler = SetRoler();
    SetTarget();
    SetFuntion();
    // SetItemRoler appends, so the former culprit's items must go first.
    ItemRoler.clear();
    SetItemRoler();
}

}  // namespace moonvale
