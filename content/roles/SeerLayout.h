#pragma once
// Where the Seer's objects lie on each picture: twelve per picture, 90 to 140
// canvas units across, apart from each other by at least 40 % of their size.
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace moonvale::rolegames {

struct SeerLayout {
    struct Item { glm::vec2 centre; float size; };  // centre in the picture's top-left units
    glm::vec2 pictureCentre, pictureSize, stripCentre;
    std::vector<Item> items;
};

// The catalogue of picture i: the art's icon names, one per object.
std::vector<std::string> SeerCatalogue(int i);
const std::array<SeerLayout, 4>& SeerLayouts();

}  // namespace moonvale::rolegames
