/*
 * Deals a twelve-card deck when the start button is tapped, then judges pairs. Start puts the
 * template card first in ListCard; ClickClose adds the copies behind it, drawing faces at random
 * from faceIndexes until one is left for the template. CheckMatch frees the slots at once after a
 * match, while a mismatch leaves that to CloseCard.
 */
#include "game/roles/GameControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "game/roles/MainToken.h"

namespace moonvale {

std::mt19937& GameControl::rnd() {
    static std::mt19937 generator(static_cast<unsigned>(mv::Random::Generator()()));
    return generator;
}

void GameControl::Start() {
    if (CloseBtn) {
        CloseBtn->onClick.AddListener([this] { ClickClose(); });
        CloseBtn->gameObject()->SetActive(true);
    }
    if (token) ListCard.push_back(token);
}

void GameControl::ClickClose() {
    if (CloseBtn) CloseBtn->gameObject()->SetActive(false);
    if (!token) return;
    // The template already sits at index 0, so with every copy made, IDs 1 to 11 equal the
    // positions in ListCard.
    for (int i = 1; i <= 11 && !faceIndexes.empty(); ++i) {
        // This distribution includes its upper bound, hence the minus one.
        std::uniform_int_distribution<int> below(0, static_cast<int>(faceIndexes.size()) - 1);
        int p = below(rnd());
        shuffleNum = p;
        mv::GameObject* copy = mv::Instantiate(token->gameObject(), &transform());
        MainToken* card = copy ? copy->GetComponent<MainToken>() : nullptr;
        if (!card) continue;
        card->faceIndex = faceIndexes[p];
        faceIndexes.erase(faceIndexes.begin() + p);
        ListCard.push_back(card);
        card->ID = i;
    }
    if (!faceIndexes.empty()) token->faceIndex = faceIndexes[0];
}

void GameControl::CheckMatch() {
    if (!MatchUpPair()) return;
    RemoveVisibleFace();
}

}  // namespace moonvale
