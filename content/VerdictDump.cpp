/*
 * Describes the open verdict screen as JSON, either the X-ray or the question round. Both are
 * reached through the game manager's UiController, and the X-ray is tested first, so it alone is
 * reported if both are shown. The two answers have the same members, with null for those that
 * belong to the other screen.
 */
#include "content/VerdictDump.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/investigation/RoundAsk.h"
#include "game/investigation/RoundAskUI.h"
#include "game/investigation/X_Ray.h"
#include "game/investigation/X_RayIcon.h"
#include "game/investigation/LobbyManager.h"
#include "game/ui/UiController.h"

namespace moonvale {
namespace {
// Rounds to the nearest whole number, so -37.6 gives -38. A missing marker gives 0, the same as
// one standing at x 0.
int Marker(const mv::Ref<mv::RectTransform>& marker) {
    return marker ? static_cast<int>(std::lround(marker->anchoredPosition.x)) : 0;
}
const char* PickName() { return LobbyManager::accusation.pick == Pick::Right ? "Right" : "Wrong"; }
}  // namespace

nlohmann::json VerdictDump() {
    GameManager* gm = GameManager::Instance;
    UiController* ui = gm ? gm->UiController() : nullptr;
    if (!ui) return nullptr;
    if (X_Ray* x = ui->x_RayUI.get(); x && x->IsShow()) {
        nlohmann::json fills = nlohmann::json::array();
        // A missing icon still adds a 0, which keeps positions in fills equal to those in icons.
        for (const auto& icon : x->icons) fills.push_back(icon ? icon->fill : 0.f);
        return {{"kind", "XRay"},     {"pick", PickName()},   {"marker", Marker(x->Result)},
                {"count", x->Revealed()}, {"question", nullptr}, {"correct", nullptr},
                {"fills", fills}};
    }
    if (RoundAskUI* r = ui->roundAskUI.get(); r && r->IsShow()) {
        // RoundAsk sits on the same object as its UI. Without it count is 0 and question and
        // correct are null.
        auto* round = r->gameObject()->GetComponent<RoundAsk>();
        return {{"kind", "RoundAsk"},
                {"pick", PickName()},
                {"marker", Marker(r->Result)},
                {"count", round ? round->count : 0},
                {"question", round ? nlohmann::json(round->IDQuestion) : nlohmann::json()},
                {"correct", round ? nlohmann::json(round->CorrectAnswer()) : nlohmann::json()},
                {"fills", nullptr}};
    }
    return nullptr;
}

}  // namespace moonvale
