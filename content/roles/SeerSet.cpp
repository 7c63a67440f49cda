// The Seer's set: the start card and one search per picture set, each the
// painted place with twelve objects to tap on it and a shelf of three below.
#include <random>
#include <string>
#include <vector>

#include "content/art/Canvas.h"
#include "content/art/SeerScenes.h"
#include "content/roles/RoleGameKit.h"
#include "content/roles/RoleGameSets.h"
#include "content/roles/SeerLayout.h"
#include "content/ui/HudKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/roles/ActionManager.h"
#include "game/roles/FindItem.h"
#include "game/roles/Seer.h"

namespace moonvale::rolegames {
namespace {
using namespace hud;
using mv::RectTransform;

std::shared_ptr<mv::Sprite> PictureSprite(int i) { return mv::Sprite::FromTexture(SeerScenes::Picture(i)); }

// The index k ties an object together: catalogue entry k names its art, layout entry k places it,
// and its button is pushed at position k, so all three must keep the same length and order. The
// layouts are indexed directly, so i must lie in 0 to 3.
mv::GameObject* Search(int i, mv::Transform* root) {
    RectTransform* rt = Fill("PictureFind" + std::to_string(i), root);
    auto* find = rt->gameObject()->AddComponent<FindItem>();
    find->items.ItemList = SeerCatalogue(i);
    const SeerLayout& layout = SeerLayouts()[i];
    // The frame is 36 units larger than the picture both ways, which leaves an 18-unit rim on each
    // side: 996 across behind a picture of 960. It goes in before the picture, which covers its
    // middle.
    RectTransform* frame = Place("Frame", &rt->transform(), layout.pictureCentre, layout.pictureSize + glm::vec2(36.f));
    Panel(frame, {0.72f, 0.52f, 0.2f, 1.f}, 30.f, 6.f, {0.45f, 0.3f, 0.1f, 1.f});
    RectTransform* picture = Place("Picture", &rt->transform(), layout.pictureCentre, layout.pictureSize);
    find->Find = picture->gameObject();
    Picture(picture, PictureSprite(i));
    for (int k = 0; k < static_cast<int>(layout.items.size()); ++k) {
        const SeerLayout::Item& item = layout.items[k];
        // Item centres count from the picture's top-left corner, so the parent has to be the
        // picture and not the search's root.
        RectTransform* b = Place("Item" + std::to_string(k), &picture->transform(), item.centre, glm::vec2(item.size));
        mv::Image* image = Picture(b, Art(find->items.ItemList[k]));
        image->raycastTarget = true;
        find->buttons.push_back(b->gameObject()->AddComponent<mv::Button>());
    }
    // The shelf with the three objects to find.
    RectTransform* shelf = Place("Strip", &rt->transform(), layout.stripCentre, {900.f, 240.f});
    Panel(shelf, {0.42f, 0.26f, 0.14f, 1.f}, 36.f, 6.f, {0.78f, 0.56f, 0.26f, 1.f});
    for (int s = 0; s < FindItem::kStrip; ++s) {
        // With three slots the centres fall at 150, 450 and 750 on the 900-wide shelf; the
        // 200-wide backs leave 100 between them and 50 at either end.
        glm::vec2 at{150.f + s * 300.f, 120.f};
        Panel(Place("Slot" + std::to_string(s) + "Back", &shelf->transform(), at, {200.f, 200.f}), {0.96f, 0.9f, 0.76f, 1.f},
              40.f, 5.f, {0.6f, 0.4f, 0.2f, 1.f});
        mv::Image* slot = Picture(Place("Slot" + std::to_string(s), &shelf->transform(), at, {170.f, 170.f}), nullptr);
        // The slot starts with no sprite; with this off, its back shows through until one is set.
        slot->drawWithoutSprite = false;
        find->PictureFind.push_back(slot);
    }
    rt->gameObject()->SetActive(false);
    return rt->gameObject();
}
}  // namespace

void BuildSeerSet(ActionManager& am) {
    mv::GameObject* set = mv::GameObject::Create("SeerGO");
    mv::Transform* root = &SetCanvas("SeerUI", set, 5)->transform();
    Plain(Fill("Backdrop", root), {0.08f, 0.09f, 0.2f, 1.f});
    auto* seer = set->AddComponent<Seer>();
    // Searches are pushed in picture order, so entry i of PictureFind belongs to picture i; each
    // comes back inactive.
    for (int i = 0; i < SeerScenes::kCount; ++i) seer->PictureFind.push_back(Search(i, root));
    seer->CloseBtn = StartCard(root, "Seer", "Find the 3 objects shown below!");
    set->SetActive(false);
    am.SeerGO = set;
}

}  // namespace moonvale::rolegames
