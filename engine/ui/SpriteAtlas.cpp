/*
 * Copies source textures into one shared texture and hands out sprites whose rects point at the
 * copies. The packer picks each spot, and a map finds sprites again by name.
 */
#include "engine/ui/SpriteAtlas.h"

#include <cstring>

#include "engine/core/Debug.h"

namespace mv {

SpriteAtlas::SpriteAtlas(int size, const std::string& name)
    : texture_(std::make_shared<Texture>(size, size, name)), packer_({size, size}, 2) {
    texture_->Fill(glm::vec4(0.f));
}

std::shared_ptr<Sprite> SpriteAtlas::Add(const std::string& name, const Texture& src) {
    glm::ivec2 at;
    // A one-pixel border copied from the edge keeps bilinear sampling clean.
    int w = src.width(), h = src.height();
    // An 8 x 8 image asks for 10 x 10 to hold its border; placed at (0, 0), its sprite rect starts
    // at (1, 1).
    if (!packer_.Pack(w + 2, h + 2, at)) {
        Debug::LogError("SpriteAtlas '" + texture_->name() + "' is full: cannot add " + name);
        return nullptr;
    }
    for (int y = -1; y <= h; ++y)
        for (int x = -1; x <= w; ++x) texture_->SetPixel(at.x + 1 + x, at.y + 1 + y, src.GetPixel(x, y));
    texture_->MarkDirty();
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->texture = texture_;
    s->rect = {at.x + 1, at.y + 1, w, h};
    // Reusing a name replaces the map entry, while the earlier sprite's area stays taken in the
    // packer.
    sprites_[name] = s;
    return s;
}

std::shared_ptr<Sprite> SpriteAtlas::AddSolid(const std::string& name, const glm::vec4& rgba, int size) {
    Texture t(size, size);
    t.Fill(rgba);
    return Add(name, t);
}

std::shared_ptr<Sprite> SpriteAtlas::Get(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second;
}

}  // namespace mv
