#pragma once
// The Lycan's four card layouts: columns x rows and the face of each card, by
// card id (row by row). Every face appears exactly twice in its layout.
#include <array>
#include <vector>

namespace moonvale::rolegames {

struct CardLayout {
    int columns, rows;
    std::vector<int> faces;
};

const std::array<CardLayout, 4>& CardLayouts();

}  // namespace moonvale::rolegames
