/*
 * Looks a sprite up in a cache and, on a miss, runs its recipe on a fresh canvas, outlines it if
 * asked, and stores the result.
 */
#include "content/art/SpriteRecipes.h"

#include <utility>

#include "content/art/Palette.h"

namespace moonvale {

std::shared_ptr<mv::Sprite> RecipeSprite(const SpriteRecipes& recipes, const std::string& prefix,
                                         const std::string& name) {
    // The prefix isn't part of the key, so the first prefix used for a table's name stays on its
    // sprite.
    static std::map<std::pair<const SpriteRecipes*, std::string>, std::shared_ptr<mv::Sprite>> drawn;
    const auto key = std::make_pair(&recipes, name);
    if (auto it = drawn.find(key); it != drawn.end()) return it->second;
    auto recipe = recipes.find(name);
    if (recipe == recipes.end()) return nullptr;
    Canvas canvas(recipe->second.w, recipe->second.h);
    recipe->second.draw(canvas);
    if (recipe->second.outline) canvas.Outline(palette::OutlineWidth, palette::Outline);
    auto sprite = mv::Sprite::FromTexture(canvas.ToTexture(prefix + name), prefix + name);
    drawn[key] = sprite;
    return sprite;
}

}  // namespace moonvale
