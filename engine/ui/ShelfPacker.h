#pragma once
// Packs rectangles into a fixed square in rows ("shelves"): simple, and good
// enough for icons and glyphs of similar heights.
#include <algorithm>

#include <glm/glm.hpp>

namespace mv {

class ShelfPacker {
public:
    explicit ShelfPacker(glm::ivec2 size, int padding = 1) : size_(size), padding_(padding) {}
    // Finds room for w x h; false when the area is full.
    bool Pack(int w, int h, glm::ivec2& out);
    glm::ivec2 size() const { return size_; }
    // Makes the area taller; what is packed stays where it is.
    void GrowHeight(int height) { size_.y = std::max(size_.y, height); }

private:
    glm::ivec2 size_;
    int padding_;
    int x_ = 0, y_ = 0, rowHeight_ = 0;
};

}  // namespace mv
