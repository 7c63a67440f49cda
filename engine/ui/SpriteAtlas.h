#pragma once
// Packs sprites (icons, panel faces) into one texture so that the UI can draw
// many of them in one batch.
#include <map>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/ShelfPacker.h"

namespace mv {

class SpriteAtlas {
public:
    explicit SpriteAtlas(int size = 1024, const std::string& name = "SpriteAtlas");

    // Copies the texture into the atlas; null when it does not fit (logged).
    std::shared_ptr<Sprite> Add(const std::string& name, const Texture& source);
    // A solid block of colour (panels, bars).
    std::shared_ptr<Sprite> AddSolid(const std::string& name, const glm::vec4& rgba, int size = 8);
    std::shared_ptr<Sprite> Get(const std::string& name) const;
    const std::shared_ptr<Texture>& texture() const { return texture_; }

private:
    std::shared_ptr<Texture> texture_;
    ShelfPacker packer_;
    std::map<std::string, std::shared_ptr<Sprite>> sprites_;
};

}  // namespace mv
