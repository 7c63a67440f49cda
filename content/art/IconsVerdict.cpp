// Pictures of the verdict and reward screens: round shapes the UI tints and
// fills (disc, ring, the magnifying glass's brass rim), the pointing hand, the
// tick, a video badge, and one picture per Seer picture set.
#include <glm/gtc/constants.hpp>

#include "content/art/IconPainter.h"
#include "content/art/SeerScenes.h"
#include "content/art/Palette.h"

namespace moonvale {
namespace {
using namespace palette;
using glm::vec2;
constexpr float kPi = glm::pi<float>();

void Shapes(IconTable& t) {
    t["UiDisc"] = [](Canvas& c) { c.Circle({64, 64}, 60, White); };
    t["UiRing"] = [](Canvas& c) { c.Ring({64, 64}, 52, 14, White); };
    t["Lens"] = [](Canvas& c) {
        c.Ring({64, 64}, 52, 10, Orange);
        c.Ring({64, 64}, 52, 5, Gold);
        c.Arc({64, 64}, 44, kPi * 1.1f, kPi * 1.4f, 5, White);
    };
    t["LensHandle"] = [](Canvas& c) {
        c.Line({20, 20}, {108, 108}, 26, DarkBrown);
        c.Line({20, 20}, {108, 108}, 14, Brown);
        c.Line({18, 18}, {34, 34}, 28, Gold);
    };
    t["PointerHand"] = [](Canvas& c) {
        c.RoundRect({50, 10}, {70, 70}, 10, Cream);
        c.RoundRect({34, 56}, {98, 116}, 22, Cream);
        c.Line({72, 62}, {72, 80}, 3, Tan);
        c.Line({84, 64}, {84, 82}, 3, Tan);
    };
    t["Tick"] = [](Canvas& c) {
        c.Circle({64, 64}, 56, Green);
        c.Polyline({{34, 66}, {56, 88}, {96, 42}}, 14, White);
    };
    t["VideoBadge"] = [](Canvas& c) {
        c.RoundRect({14, 30}, {114, 98}, 18, Red);
        c.Polygon({{54, 46}, {54, 82}, {84, 64}}, White);
    };
    t["Cross"] = [](Canvas& c) {
        c.Circle({64, 64}, 56, Red);
        c.Line({42, 42}, {86, 86}, 14, White);
        c.Line({86, 42}, {42, 86}, 14, White);
    };
}

// What the Seer saw, one small night scene per picture set.
void SeerPictures(IconTable& t) {
    const glm::vec4 sky[] = {Navy, Plum, Navy, Charcoal, Plum, Navy};
    for (int i = 0; i < 6; ++i) {
        t["SeerPicture" + std::to_string(i)] = [i, bg = sky[i]](Canvas& c) {
            // The places the Seer's search shows, as its pictures show them.
            if (i < SeerScenes::kCount) return SeerScenes::Paint(c, i, 1.f);
            c.RoundRect({6, 6}, {122, 122}, 14, bg);
            c.Circle({96, 32}, 14, Yellow);
            c.Circle({102, 28}, 12, bg);
            c.RoundRect({6, 96}, {122, 122}, 4, DarkGreen);
            switch (i) {
                case 4:  // the church tower
                    c.RoundRect({44, 46}, {76, 100}, 2, Grey);
                    c.Polygon({{40, 48}, {60, 16}, {80, 48}}, Charcoal);
                    c.Circle({60, 62}, 7, Yellow);
                    break;
                default:  // footprints on the path
                    for (int k = 0; k < 4; ++k) c.Ellipse({30.f + k * 20, 104.f - (k % 2) * 8}, {6, 4}, Cream);
                    c.RoundRect({20, 60}, {40, 96}, 3, DarkBrown);
                    c.Circle({30, 56}, 14, Green);
                    break;
            }
        };
    }
}

}  // namespace

void AddVerdictIcons(IconTable& table) {
    Shapes(table);
    SeerPictures(table);
}

}  // namespace moonvale
