/*
 * Lays out a strip of six role slots and fills the two lists of an EndGame component with them.
 * Each slot holds two rects at the same spot, a dimmed one and a highlighted one, and the
 * highlighted one starts inactive. Both lists are filled in the same pass, so an index in either
 * is the numeric value of the Role it shows.
 */
#include "content/roles/RolePanel.h"

#include <string>

#include "content/screens/ScreenKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/progress/Role.h"
#include "game/roles/EndGame.h"

namespace moonvale {

EndGame* BuildRolePanel(mv::Transform* screen, glm::vec2 centre) {
    using namespace kit;
    // A low strip, so that the end screens' figure below it keeps clear of it.
    constexpr float kStep = 140.f, kIcon = 104.f, kHigh = 150.f;
    // Six steps of 140 plus 20 at each end make the strip 880 wide.
    auto* panel = Rect("RolePanel", screen, centre, {6 * kStep + 40.f, kHigh});
    mv::Transform* t = &panel->transform();
    // The backing lets taps through to whatever lies behind it.
    Box("Back", t, {(6 * kStep + 40.f) / 2, kHigh / 2}, {6 * kStep + 40.f, kHigh - 8.f}, {0.f, 0.f, 0.f, 0.28f})->raycastTarget = false;
    auto* game = panel->gameObject()->AddComponent<EndGame>();
    for (int r = 0; r < 6; ++r) {
        const std::string icon = RoleName(static_cast<Role>(r));
        // Half a step centres each slot: role 0 sits at x = 90 and role 5 at 790, whose right edge
        // at 860 leaves the 20 margin.
        const glm::vec2 at{20.f + kStep * (r + 0.5f), kHigh / 2};
        const float mid = (kHigh - 10.f) / 2;
        auto* plain = Rect("CharacterRole" + std::to_string(r), t, at, {kStep, kHigh - 10.f});
        Picture("Disc", &plain->transform(), {kStep / 2, mid}, {kIcon + 16.f, kIcon + 16.f}, "UiDisc", {0.24f, 0.22f, 0.34f, 0.9f});
        Picture("Icon", &plain->transform(), {kStep / 2, mid}, {kIcon - 16.f, kIcon - 16.f}, icon, {0.52f, 0.52f, 0.6f, 0.55f});
        auto* done = Rect("CharacterDone" + std::to_string(r), t, at, {kStep, kHigh - 10.f});
        Picture("Disc", &done->transform(), {kStep / 2, mid}, {kIcon + 16.f, kIcon + 16.f}, "UiDisc", kPanelLight);
        Ring("Ring", &done->transform(), {kStep / 2, mid}, kIcon + 22.f, kGold);
        Picture("Icon", &done->transform(), {kStep / 2, mid}, {kIcon - 8.f, kIcon - 8.f}, icon);
        // The offset of 40 puts the tick's centre at (110, 110), so with its size of 50 it reaches
        // 135 and stays inside the 140 slot.
        Picture("Tick", &done->transform(), {kStep / 2 + 40.f, mid + 40.f}, {50.f, 50.f}, "Tick");
        done->gameObject()->SetActive(false);
        game->CharacterRole.push_back(plain->gameObject());
        game->CharacterDone.push_back(done->gameObject());
    }
    return game;
}

}  // namespace moonvale
