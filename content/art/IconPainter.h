#pragma once
// Draws the game's icons (cosmetics, roles, pickups, fruit, cards) into
// 128 x 128 canvases, each with the shared dark outline.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/art/Canvas.h"

namespace moonvale {

using IconDraw = std::function<void(Canvas&)>;
using IconTable = std::map<std::string, IconDraw>;

// The drawings, split by theme (each file adds its own).
void AddWearableIcons(IconTable& table);
void AddFaceAndSkinIcons(IconTable& table);
void AddGameIcons(IconTable& table);
void AddVerdictIcons(IconTable& table);

class IconPainter {
public:
    static constexpr int Size = 128;
    // Every icon name, in atlas order.
    static const std::vector<std::string>& Names();
    // A freshly drawn and outlined icon, or null for an unknown name.
    static std::unique_ptr<Canvas> Paint(const std::string& name);
};

}  // namespace moonvale
