// The Lycan's set: a wooden card table filling the screen, the start card and
// the four card layouts, each a CardControl with its cards as direct children.
#include <algorithm>
#include <string>

#include "content/art/Canvas.h"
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

// The table, painted once into one picture at half the canvas's resolution:
// planks in alternating shades with dark seams and grain, and the felt the
// cards lie on with its brass edge. One full-screen layer to fill, not three.
std::shared_ptr<mv::Sprite> TableSprite() {
    constexpr float k = 0.5f;
    Canvas c(540, 960);
    c.Clear({0.35f, 0.2f, 0.11f, 1.f});
    auto rect = [&](glm::vec2 centre, glm::vec2 size, float radius, glm::vec4 colour) {
        c.RoundRect((centre - size / 2.f) * k, (centre + size / 2.f) * k, radius * k, colour);
    };
    for (int i = 0; i < 9; ++i) {
        const float x = 60.f + i * 120.f;
        rect({x, 960.f}, {114.f, 1920.f}, 0.f, i % 2 ? glm::vec4(0.47f, 0.29f, 0.16f, 1.f) : glm::vec4(0.52f, 0.33f, 0.18f, 1.f));
        rect({x - 20.f, 700.f + 90.f * (i % 3)}, {6.f, 340.f}, 3.f, {0.4f, 0.24f, 0.13f, 1.f});
    }
    const glm::vec2 felt{540.f, (kTop + kBottom) / 2.f}, size{kRight - kLeft + 30.f, kBottom - kTop + 20.f};
    rect(felt, size, 40.f, {0.78f, 0.56f, 0.26f, 1.f});
    rect(felt, size - glm::vec2(16.f), 32.f, {0.12f, 0.36f, 0.27f, 1.f});
    return mv::Sprite::FromTexture(c.ToTexture("CardTable"), "CardTable");
}

void Table(mv::Transform* root) { Picture(Fill("Table", root), TableSprite()); }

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
