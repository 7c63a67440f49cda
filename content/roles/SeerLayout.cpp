#include "content/roles/SeerLayout.h"

#include <random>

namespace moonvale::rolegames {

std::vector<std::string> SeerCatalogue(int i) {
    static const std::vector<std::string> catalogues[4] = {
        {"HandLantern", "HandBook", "HandCandle", "HatStraw", "HatBeanie", "Apple", "Key", "HandFlower", "GlassRound",
         "Coin", "Pear", "Cherry"},
        {"Banana", "Grape", "Apple", "Pear", "Cherry", "HandBasket", "Coin", "HatCap", "HatBeret", "GlassSun",
         "HandFlower", "Key"},
        {"HandPitchfork", "HatCowboy", "HatStraw", "Box", "HandLantern", "Apple", "HandBasket", "Pear", "Key",
         "GlassSquare", "HatCap", "Grape"},
        {"Key", "Coin", "HatTop", "HatWizard", "GlassMonocle", "GlassStar", "HandCandle", "HandBook", "HatCrown",
         "GlassHeart", "Cherry", "HandLantern"},
    };
    return catalogues[((i % 4) + 4) % 4];
}

const std::array<SeerLayout, 4>& SeerLayouts() {
    static const std::array<SeerLayout, 4> layouts = [] {
        std::array<SeerLayout, 4> out;
        for (int i = 0; i < 4; ++i) {
            SeerLayout& l = out[i];
            l.pictureCentre = {540.f, 1040.f};
            l.pictureSize = {960.f, 960.f};
            l.stripCentre = {540.f, 1715.f};
            // A jittered grid of 3 columns and 4 rows: centres 290 and 240 apart,
            // moved at most 20 either way, leave every pair of objects (at most
            // 140 across) 200 units apart, more than their size and 40 % of the
            // larger. The right edge stays clear of the HUD's help button.
            std::mt19937 rng(1234u + static_cast<unsigned>(i));
            std::uniform_real_distribution<float> size(90.f, 140.f), jitter(-20.f, 20.f);
            for (int k = 0; k < 12; ++k) {
                const int col = k % 3, row = k / 3;
                glm::vec2 centre{140.f + col * 290.f + jitter(rng), 130.f + row * 240.f + jitter(rng)};
                l.items.push_back({centre, size(rng)});
            }
        }
        return out;
    }();
    return layouts;
}

}  // namespace moonvale::rolegames
