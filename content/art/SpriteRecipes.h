#pragma once
// Pictures drawn by code on first use and kept for the run: a table of recipes
// by name, each the canvas size and its drawing, with or without the art's dark
// outline around what it drew.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "content/art/Canvas.h"
#include "engine/render/Texture.h"

namespace moonvale {

struct SpriteRecipe {
    int w, h;
    std::function<void(Canvas&)> draw;
    bool outline = false;
};
using SpriteRecipes = std::map<std::string, SpriteRecipe>;

// The sprite of the recipe called name (its texture and sprite named prefix +
// name), drawn the first time and shared after; null for a name not in recipes.
// recipes must live for the run (the sprites are kept by the table's address).
std::shared_ptr<mv::Sprite> RecipeSprite(const SpriteRecipes& recipes, const std::string& prefix,
                                         const std::string& name);

}  // namespace moonvale
