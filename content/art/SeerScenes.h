#pragma once
// The four places the Seer looks at (a hut, the market, a barn, the well), one
// painter for the full-size picture and its thumbnail alike.
#include <memory>

#include "content/art/Canvas.h"

namespace mv {
class Texture;
}

namespace moonvale {

class SeerScenes {
public:
    static constexpr int kCount = 4;
    // Paints scene i into a square canvas drawn in 128-unit coordinates times `scale`.
    static void Paint(Canvas& c, int i, float scale);
    // The full-size picture of scene i (512 pixels square), painted once and shared
    // by everything showing it while any of them holds it.
    static std::shared_ptr<mv::Texture> Picture(int i);
};

}  // namespace moonvale
