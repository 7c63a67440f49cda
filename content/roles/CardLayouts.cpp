/*
 * Serves the boards from one table, built on the first call and returned by const reference; they
 * grow from 3 pairs through 6 and 10 to 14.
 */
#include "content/roles/CardLayouts.h"

namespace moonvale::rolegames {

const std::array<CardLayout, 4>& CardLayouts() {
    static const std::array<CardLayout, 4> layouts = {{
        {3, 2, {1, 0, 2, 2, 1, 0}},
        {3, 4, {3, 1, 4, 0, 5, 2, 1, 3, 2, 5, 0, 4}},
        {4, 5, {7, 2, 9, 0, 4, 1, 5, 8, 3, 6, 2, 0, 7, 4, 9, 6, 3, 1, 8, 5}},
        {4, 7, {11, 4, 7, 0, 13, 2, 9, 5, 12, 1, 8, 3, 10, 6, 0, 6, 11, 2, 9, 13, 4, 12, 7, 1, 10, 5, 3, 8}},
    }};
    return layouts;
}

}  // namespace moonvale::rolegames
