/*
 * Hands out code-drawn art by name or id and keeps the results in one process-wide cache. Icons go
 * through LaidOut, which gives each sprite its cell in a shared atlas, and DrawCell, which paints
 * a cell when it is first wanted. Figure textures go through Cached, which calls a painter when
 * the key has no texture yet. The cache has no lock, so calls must not overlap on different
 * threads.
 */
#include "content/art/ArtLibrary.h"

#include <algorithm>
#include <functional>
#include <map>

#include "content/art/FacePainter.h"
#include "content/art/IconPainter.h"
#include "content/art/SkinPainter.h"
#include "engine/core/Debug.h"

namespace moonvale {

namespace {
struct Cache {
    // The atlas is laid out up front (every sprite's rect is fixed) but a cell is
    // drawn only when its sprite, or the whole atlas, is first asked for.
    std::shared_ptr<mv::Texture> atlas;
    std::map<std::string, std::shared_ptr<mv::Sprite>> sprites;
    // One flag per laid-out sprite, false until its cell is painted.
    std::map<std::string, bool> drawn;
    // Set once the whole atlas is drawn, so that Atlas can skip its loop from then on.
    bool complete = false;
    std::map<std::string, std::shared_ptr<mv::Texture>> textures;
};
Cache& TheCache() {
    static Cache c;
    return c;
}

// A null from make is not remembered as an answer: the slot stays empty and the next call with
// that key runs make again.
std::shared_ptr<mv::Texture> Cached(const std::string& key, const std::function<std::shared_ptr<mv::Texture>()>& make) {
    auto& t = TheCache().textures[key];
    if (!t) t = make();
    return t;
}

void LayOutAtlas() {
    Cache& c = TheCache();
    const int perRow = ArtLibrary::AtlasSize / ArtLibrary::CellSize;
    const int count = static_cast<int>(IconPainter::Names().size());
    // Rounds up to whole rows: with 2048 / 128 = 16 cells per row, 40 icons give (40 + 15) / 16 =
    // 3 rows, 384 pixels tall. The clamp keeps at least one row and at most 16, which is 256
    // icons.
    const int rows = std::clamp((count + perRow - 1) / perRow, 1, perRow);
    c.atlas = std::make_shared<mv::Texture>(ArtLibrary::AtlasSize, rows * ArtLibrary::CellSize, "IconAtlas");
    // Transparent everywhere (Texture::Fill would round each pixel for the same zeros).
    std::fill(c.atlas->pixels().begin(), c.atlas->pixels().end(), uint8_t{0});
    int cell = 0;
    for (const std::string& name : IconPainter::Names()) {
        // Names past the last cell get no sprite, so Sprite later answers null for them.
        if (cell >= perRow * rows) {
            mv::Debug::LogError("Icon atlas is full; " + name + " left out");
            break;
        }
        // Cells fill row by row: cell 18 is column 2 of row 1, at x 256, y 128.
        int x = (cell % perRow) * ArtLibrary::CellSize, y = (cell / perRow) * ArtLibrary::CellSize;
        auto s = std::make_shared<mv::Sprite>();
        s->name = name;
        s->texture = c.atlas;
        s->rect = glm::vec4(x, y, ArtLibrary::CellSize, ArtLibrary::CellSize);
        c.sprites[name] = s;
        c.drawn[name] = false;
        ++cell;
    }
}

Cache& LaidOut() {
    if (!TheCache().atlas) LayOutAtlas();
    return TheCache();
}

// Draws one cell (once), whole, before anyone is handed its sprite.
void DrawCell(const mv::Sprite& s) {
    bool& drawn = TheCache().drawn[s.name];
    if (drawn) return;
    // The icon is painted into a texture of its own and then copied to its cell. The flag is set
    // only afterwards, so a cell whose painting throws is tried again.
    IconPainter::Paint(s.name)->CopyTo(*s.texture, static_cast<int>(s.rect.x), static_cast<int>(s.rect.y));
    drawn = true;
}
}  // namespace

std::shared_ptr<mv::Texture> ArtLibrary::Atlas() {
    Cache& c = LaidOut();
    // Cells already drawn through Sprite return at once from DrawCell, so only the rest are
    // painted here.
    if (!c.complete)
        for (auto& [name, sprite] : c.sprites) DrawCell(*sprite);
    c.complete = true;
    return c.atlas;
}

std::shared_ptr<mv::Sprite> ArtLibrary::Sprite(const std::string& name) {
    Cache& c = LaidOut();
    auto it = c.sprites.find(name);
    if (it != c.sprites.end()) {
        DrawCell(*it->second);
        return it->second;
    }
    mv::Debug::LogWarning("No icon named " + name);
    return nullptr;
}

const std::vector<std::string>& ArtLibrary::IconNames() { return IconPainter::Names(); }

std::shared_ptr<mv::Texture> ArtLibrary::SkinTexture(int id) {
    // Clamped before the key is built, so -5 and 0 share the one entry Skin0.
    id = std::clamp(id, 0, SkinPainter::SkinCount - 1);
    std::string name = "Skin" + std::to_string(id);
    return Cached(name, [&] { return SkinPainter::Paint(SkinPainter::ShopOutfit(id), name); });
}

std::shared_ptr<mv::Texture> ArtLibrary::EyeTexture(int id) {
    id = std::clamp(id, 0, FacePainter::EyeCount - 1);
    return Cached("Eye" + std::to_string(id), [id] { return FacePainter::Eye(id); });
}

std::shared_ptr<mv::Texture> ArtLibrary::MouthTexture(int id) {
    id = std::clamp(id, 0, FacePainter::MouthCount - 1);
    return Cached("Mouth" + std::to_string(id), [id] { return FacePainter::Mouth(id); });
}

std::shared_ptr<mv::Texture> ArtLibrary::StorySkin(const std::string& name) {
    const Outfit* o = SkinPainter::StoryOutfit(name);
    if (!o) {
        mv::Debug::LogWarning("No story skin named " + name);
        // An unknown name falls back to skin 0, so the figure still has a skin to wear.
        return SkinTexture(0);
    }
    // The prefix keeps story skins apart from the numbered skins and the faces, which share the
    // same map.
    return Cached("Story/" + name, [&] { return SkinPainter::Paint(*o, name); });
}

std::shared_ptr<mv::Texture> ArtLibrary::StoryFace(const std::string& name) {
    auto t = Cached("Face/" + name, [&] { return FacePainter::Special(name); });
    // There is no fallback here as there is for skins: the caller gets null and must handle it.
    if (!t) mv::Debug::LogWarning("No story face named " + name);
    return t;
}

std::shared_ptr<mv::Texture> ArtLibrary::White() {
    return Cached("White", [] {
        auto t = mv::Texture::Solid({1, 1, 1, 1});
        t->SetName("White");
        return t;
    });
}

std::shared_ptr<mv::Texture> ArtLibrary::WornTexture(const mv::Sprite& sprite) {
    using Getter = std::shared_ptr<mv::Texture> (*)(int);
    const std::pair<CosmeticKind, Getter> worn[] = {
        {CosmeticKind::Skin, SkinTexture}, {CosmeticKind::Eye, EyeTexture}, {CosmeticKind::Mouth, MouthTexture}};
    // The kinds are tried in the order skin, eye, mouth, and the first that knows the name wins; a
    // negative id means the name is not in that kind.
    for (auto& [kind, get] : worn)
        if (int id = Cosmetics::IdOf(kind, sprite.name); id >= 0) return get(id);
    return sprite.texture;
}

// Sprites and textures already handed out stay alive through their shared pointers, but later
// requests return new objects, so pointers from before and after a clear do not compare equal.
void ArtLibrary::ClearCache() { TheCache() = Cache{}; }

}  // namespace moonvale
