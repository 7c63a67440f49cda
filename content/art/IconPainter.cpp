/*
 * Collects name-to-drawing pairs from four themed functions into one table, built on first use,
 * and serves both the name list and the painting from it. Paint runs the drawing on a fresh square
 * canvas and outlines the result.
 */
#include "content/art/IconPainter.h"

#include <algorithm>

#include "content/art/Cosmetics.h"
#include "content/art/Palette.h"

namespace moonvale {

namespace {
const IconTable& Table() {
    static const IconTable t = [] {
        IconTable table;
        AddWearableIcons(table);
        AddFaceAndSkinIcons(table);
        AddGameIcons(table);
        AddVerdictIcons(table);
        return table;
    }();
    return t;
}
}  // namespace

const std::vector<std::string>& IconPainter::Names() {
    // Cosmetics first, by kind and id, then everything else alphabetically.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (CosmeticKind k : kAllCosmeticKinds)
            for (auto& e : Cosmetics::List(k)) v.push_back(e.name);
        // Keys sort as text, so Card10 comes before Card2. The find skips names the cosmetics loop
        // already added.
        for (auto& [name, draw] : Table())
            if (std::find(v.begin(), v.end(), name) == v.end()) v.push_back(name);
        return v;
    }();
    return names;
}

std::unique_ptr<Canvas> IconPainter::Paint(const std::string& name) {
    auto it = Table().find(name);
    if (it == Table().end()) return nullptr;
    auto c = std::make_unique<Canvas>(Size, Size);
    it->second(*c);
    c->Outline(palette::OutlineWidth, palette::Outline);
    return c;
}

}  // namespace moonvale
