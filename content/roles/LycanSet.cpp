// The Lycan's set: a wooden card table filling the screen, the start card and
// the four card layouts, each a CardControl with its cards as direct children.
#include <algorithm>
#include <string>

#include "content/roles/CardLayouts.h"
#include "content/roles/RoleGameKit.h"
#include "content/roles/RoleGameSets.h"
#include "content/ui/HudKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/roles/ActionManager.h"
#include "game/roles/CardControl.h"
#include "game/roles/Lycan.h"
#include "game/roles/MainToken.h"

namespace moonvale::rolegames {
namespace {
using namespace hud;
using mv::RectTransform;

// The play area below the HUD's title and timer, above the ad banner along the foot.
constexpr float kTop = 505.f, kBottom = 1760.f, kLeft = 60.f, kRight = 1020.f;
constexpr float kCardAspect = 92.f / 120.f;

// The card itself, without the clear margin of its icon cell.
std::shared_ptr<mv::Sprite> CardSprite(const std::string& name) {
    std::shared_ptr<mv::Sprite> cell = Art(name);
    if (!cell) return nullptr;
    auto card = std::make_shared<mv::Sprite>(*cell);
    card->name = name;
    card->rect = {cell->rect.x + 18.f, cell->rect.y + 4.f, 92.f, 120.f};
    return card;
}

void Table(mv::Transform* root) {
    RectTransform* table = Fill("Table", root);
    Plain(table, {0.35f, 0.2f, 0.11f, 1.f});
    // Planks, alternating in shade, with dark seams between them.
    for (int i = 0; i < 9; ++i) {
        float x = 60.f + i * 120.f;
        glm::vec4 wood = i % 2 ? glm::vec4(0.47f, 0.29f, 0.16f, 1.f) : glm::vec4(0.52f, 0.33f, 0.18f, 1.f);
        Plain(Place("Plank" + std::to_string(i), &table->transform(), {x, 960.f}, {114.f, 1920.f}), wood);
        Plain(Place("Grain" + std::to_string(i), &table->transform(), {x - 20.f, 700.f + 90.f * (i % 3)}, {6.f, 340.f}),
              {0.4f, 0.24f, 0.13f, 1.f});
    }
    // The felt the cards lie on.
    Panel(Place("Felt", &table->transform(), {540.f, (kTop + kBottom) / 2.f}, {kRight - kLeft + 30.f, kBottom - kTop + 20.f}),
          {0.12f, 0.36f, 0.27f, 1.f}, 40.f, 8.f, {0.78f, 0.56f, 0.26f, 1.f});
}

mv::GameObject* Layout(int index, const CardLayout& layout, mv::Transform* root,
                       const std::vector<std::shared_ptr<mv::Sprite>>& faces, const std::shared_ptr<mv::Sprite>& back) {
    RectTransform* rt = Fill("CardLayout" + std::to_string(index), root);
    mv::GameObject* go = rt->gameObject();
    auto* judge = go->AddComponent<CardControl>();
    const float cellW = (kRight - kLeft) / layout.columns, cellH = (kBottom - kTop) / layout.rows;
    const float h = std::min(cellH * 0.93f, cellW * 0.9f / kCardAspect), w = h * kCardAspect;
    for (int id = 0; id < layout.columns * layout.rows; ++id) {
        const int col = id % layout.columns, row = id / layout.columns;
        glm::vec2 centre{kLeft + (col + 0.5f) * cellW, kTop + (row + 0.5f) * cellH};
        RectTransform* card = Place("Token" + std::to_string(id), &rt->transform(), centre, {w, h});
        mv::Image* image = Picture(card, back);
        image->raycastTarget = true;
        auto* token = card->gameObject()->AddComponent<MainToken>();
        token->image = image;
        token->gameControl = go;
        token->Token = card->gameObject()->AddComponent<mv::Button>();
        token->Token->transition = mv::Button::Transition::Scale;
        token->faces = faces;
        token->back = back;
        token->faceIndex = layout.faces[id];
        token->ID = id;
        judge->ListCard.push_back(token);
    }
    go->SetActive(false);
    return go;
}
}  // namespace

void BuildLycanSet(ActionManager& am) {
    mv::GameObject* set = mv::GameObject::Create("Lycan");
    mv::Transform* root = &SetCanvas("LycanUI", set, 5)->transform();
    Table(root);
    auto* lycan = set->AddComponent<Lycan>();
    std::vector<std::shared_ptr<mv::Sprite>> faces;
    for (int k = 0; k < 14; ++k) faces.push_back(CardSprite("Card" + std::to_string(k)));
    std::shared_ptr<mv::Sprite> back = CardSprite("CardBack");
    const auto& layouts = CardLayouts();
    for (int i = 0; i < static_cast<int>(layouts.size()); ++i)
        lycan->ListCard.push_back(Layout(i, layouts[i], root, faces, back));
    lycan->CloseBtn = StartCard(root, "Lycan", "Match all the pairs before time runs out!");
    set->SetActive(false);
    am.Lycan = set;
}

}  // namespace moonvale::rolegames
