/*
 * Fills a row from left to right and starts the next one past the row's tallest item; earlier rows
 * are not revisited.
 */
#include "engine/ui/ShelfPacker.h"

#include <algorithm>

namespace mv {

bool ShelfPacker::Pack(int w, int h, glm::ivec2& out) {
    int pw = w + padding_, ph = h + padding_;
    if (pw > size_.x || ph > size_.y) return false;
    if (x_ + pw > size_.x) {
        y_ += rowHeight_;
        x_ = 0;
        rowHeight_ = 0;
    }
    if (y_ + ph > size_.y) return false;
    out = {x_, y_};
    x_ += pw;
    rowHeight_ = std::max(rowHeight_, ph);
    return true;
}

}  // namespace mv
