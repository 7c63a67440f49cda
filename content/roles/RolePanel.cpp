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
    constexpr float kStep = 150.f, kIcon = 118.f;
    auto* panel = Rect("RolePanel", screen, centre, {6 * kStep + 40.f, 200.f});
    mv::Transform* t = &panel->transform();
    Box("Back", t, {(6 * kStep + 40.f) / 2, 100.f}, {6 * kStep + 40.f, 190.f}, {0.f, 0.f, 0.f, 0.28f})->raycastTarget = false;
    auto* game = panel->gameObject()->AddComponent<EndGame>();
    for (int r = 0; r < 6; ++r) {
        const std::string icon = RoleName(static_cast<Role>(r));
        const glm::vec2 at{20.f + kStep * (r + 0.5f), 100.f};
        auto* plain = Rect("CharacterRole" + std::to_string(r), t, at, {kStep, 180.f});
        Picture("Disc", &plain->transform(), {kStep / 2, 90.f}, {kIcon + 16.f, kIcon + 16.f}, "UiDisc", {0.24f, 0.22f, 0.34f, 0.9f});
        Picture("Icon", &plain->transform(), {kStep / 2, 90.f}, {kIcon - 16.f, kIcon - 16.f}, icon, {0.52f, 0.52f, 0.6f, 0.55f});
        auto* done = Rect("CharacterDone" + std::to_string(r), t, at, {kStep, 180.f});
        Picture("Disc", &done->transform(), {kStep / 2, 90.f}, {kIcon + 16.f, kIcon + 16.f}, "UiDisc", kPanelLight);
        Ring("Ring", &done->transform(), {kStep / 2, 90.f}, kIcon + 22.f, kGold);
        Picture("Icon", &done->transform(), {kStep / 2, 90.f}, {kIcon - 8.f, kIcon - 8.f}, icon);
        Picture("Tick", &done->transform(), {kStep / 2 + 44.f, 136.f}, {58.f, 58.f}, "Tick");
        done->gameObject()->SetActive(false);
        game->CharacterRole.push_back(plain->gameObject());
        game->CharacterDone.push_back(done->gameObject());
    }
    return game;
}

}  // namespace moonvale
