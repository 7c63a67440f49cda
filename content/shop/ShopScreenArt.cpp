/*
 * Draws the shop screen's own pictures from code. A table maps each name to a canvas size and a
 * drawing function, and Sprite resolves a name through that table with RecipeSprite. Inside a
 * recipe y grows downwards and later shapes cover earlier ones, so the order of calls is part of
 * the picture. Coordinates are mostly fixed pixels, so a changed canvas size usually needs changed
 * shapes as well.
 */
#include "content/shop/ShopScreenArt.h"

#include <functional>

#include "content/art/Canvas.h"
#include "content/art/Palette.h"
#include "content/art/SpriteRecipes.h"

namespace moonvale {

namespace {
using palette::Rgb;
using Draw = std::function<void(Canvas&)>;

// A rounded card with a coloured rim and a lighter band along its top.
Draw Card(glm::vec4 rim, glm::vec4 face, glm::vec4 band, float rimWidth) {
    // Captures by value because the returned function is stored and runs long after Card's
    // arguments are gone.
    return [=](Canvas& c) {
        float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
        c.RoundRect({4.f, 8.f}, {w - 4.f, h - 2.f}, 40.f, Rgb(20, 16, 40, 90));  // drop shadow
        c.RoundRect({2.f, 2.f}, {w - 2.f, h - 8.f}, 40.f, rim);
        // The corner radius shrinks by the rim width, so inner and outer corners stay concentric:
        // a rim of 8 gives 32 inside 40. A rim of 40 or more would leave no radius.
        c.RoundRect({2.f + rimWidth, 2.f + rimWidth}, {w - 2.f - rimWidth, h - 8.f - rimWidth}, 40.f - rimWidth, face);
        // On a 300 x 300 card with a rim of 8 the band runs from {20, 18} to {280, 135}.
        c.RoundRect({2.f + rimWidth + 10.f, 2.f + rimWidth + 8.f}, {w - 2.f - rimWidth - 10.f, h * 0.45f}, 28.f, band);
    };
}

// The tick and its stroke scale with r, but the dark rim is a fixed 4 pixels, so r has to be
// larger than that.
void CheckMark(Canvas& c, glm::vec2 at, float r) {
    c.Circle(at, r, palette::DarkGreen);
    c.Circle(at, r - 4.f, palette::Green);
    c.Polyline({at + glm::vec2(-0.45f, 0.02f) * r, at + glm::vec2(-0.12f, 0.35f) * r, at + glm::vec2(0.48f, -0.32f) * r},
               r * 0.24f, palette::White);
}

const SpriteRecipes& Recipes() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const SpriteRecipes recipes = {
        {"Cell0", {300, 300, Card(palette::Tan, palette::Cream, Rgb(255, 246, 226), 8.f)}},
        {"Cell1", {300, 300, Card(palette::Orange, Rgb(255, 236, 170), Rgb(255, 246, 204), 14.f)}},
        {"Cell2",
         {300, 300,
          [](Canvas& c) {
              // Card only returns a drawing function; the trailing (c) runs it at once, so that
              // the check mark lands on top of the card.
              Card(palette::Green, Rgb(214, 240, 200), Rgb(232, 248, 222), 12.f)(c);
              CheckMark(c, {252.f, 48.f}, 34.f);
          }}},
        // White faces: an image's colour tints them; the lip stays darker.
        {"Button",
         {256, 120,
          [](Canvas& c) {
              // The grey shape reaches 12 pixels below the white face, and that strip is the
              // visible lip.
              c.RoundRect({2.f, 10.f}, {254.f, 118.f}, 44.f, Rgb(150, 150, 160));
              c.RoundRect({2.f, 2.f}, {254.f, 106.f}, 44.f, Rgb(255, 255, 255));
              c.RoundRect({16.f, 10.f}, {240.f, 50.f}, 20.f, Rgb(255, 255, 255, 110));
          }}},
        {"Tab", {230, 150, [](Canvas& c) { c.RoundRect({4.f, 4.f}, {226.f, 190.f}, 34.f, Rgb(255, 255, 255)); }}},
        {"TabOn",
         {230, 150,
          [](Canvas& c) {
              // The shapes run to 190 on a canvas 150 high, so their lower rounded corners are cut
              // off and the tab gets a flat foot.
              c.RoundRect({0.f, 0.f}, {230.f, 190.f}, 36.f, palette::Gold);
              c.RoundRect({6.f, 6.f}, {224.f, 190.f}, 31.f, palette::Orange);
              c.RoundRect({16.f, 12.f}, {214.f, 60.f}, 22.f, Rgb(255, 255, 255, 60));
          }}},
        {"DotOn",
         {48, 48,
          [](Canvas& c) {
              c.Circle({24.f, 24.f}, 22.f, palette::Orange);
              c.Circle({24.f, 24.f}, 16.f, palette::Gold);
          }}},
        {"DotOff", {48, 48, [](Canvas& c) { c.Circle({24.f, 24.f}, 15.f, Rgb(255, 255, 255, 110)); }}},
        {"Tag", {200, 64, [](Canvas& c) { c.RoundRect({0.f, 0.f}, {200.f, 64.f}, 32.f, Rgb(58, 40, 70, 235)); }}},
        {"Play",
         {96, 96,
          [](Canvas& c) {
              c.Circle({48.f, 48.f}, 46.f, palette::White);
              c.Circle({48.f, 48.f}, 38.f, palette::Purple);
              c.Polygon({{38.f, 28.f}, {70.f, 48.f}, {38.f, 68.f}}, palette::White);
          }}},
        {"Portrait",
         {256, 256,
          [](Canvas& c) {
              c.Circle({128.f, 128.f}, 127.f, Rgb(60, 74, 140));
              // Shifted 20 pixels down, it leaves a dark edge 47 thick at the top and 7 at the
              // bottom.
              c.Circle({128.f, 148.f}, 100.f, Rgb(84, 100, 170));
              c.Circle({128.f, 108.f}, 46.f, palette::Sand);
              c.Ellipse({128.f, 228.f}, {76.f, 58.f}, palette::Sand);
          }}},
        {"Check", {96, 96, [](Canvas& c) { CheckMark(c, {48.f, 48.f}, 44.f); }}},
        {"Close",
         {128, 128,
          [](Canvas& c) {
              c.Circle({64.f, 68.f}, 60.f, palette::DarkRed);
              c.Circle({64.f, 62.f}, 58.f, palette::Red);
              // Both strokes cross at {64, 62}, the centre of the red face and not of the canvas.
              c.Line({42.f, 40.f}, {86.f, 84.f}, 16.f, palette::White);
              c.Line({86.f, 40.f}, {42.f, 84.f}, 16.f, palette::White);
          }}},
        {"Plinth",
         {512, 200,
          [](Canvas& c) {
              c.Ellipse({256.f, 118.f}, {250.f, 78.f}, palette::DarkBrown);
              // Joins the two ellipses into the side of a drum; its edges at 6 and 506 match their
              // 250 radius around 256. The top ellipses must follow to cover its upper edge.
              c.RoundRect({6.f, 60.f}, {506.f, 118.f}, 4.f, palette::DarkBrown);
              c.Ellipse({256.f, 64.f}, {250.f, 60.f}, palette::Brown);
              c.Ellipse({256.f, 60.f}, {214.f, 44.f}, palette::Tan);
          }}},
        {"Glow",
         {256, 256,
          [](Canvas& c) {
              // Twelve discs shrink from radius 128 to 29 while their alpha rises from 10 to 43.
              // Being stacked, they add up to a glow that is strongest in the middle.
              for (int i = 0; i < 12; ++i)
                  c.Circle({128.f, 128.f}, 128.f - i * 9.f, Rgb(255, 236, 170, 10 + i * 3));
          }}},
        {"Panel",
         {520, 340,
          [](Canvas& c) {
              c.RoundRect({0.f, 0.f}, {520.f, 340.f}, 30.f, palette::Brown);
              c.RoundRect({6.f, 6.f}, {514.f, 334.f}, 25.f, Rgb(120, 78, 58));
          }}},
        {"Backdrop",
         {4, 256,
          [](Canvas& c) {
              for (int y = 0; y < 256; ++y) {
                  // Dividing by 255 makes row 0 exactly the top colour and row 255 exactly the
                  // bottom one. The picture is only 4 wide because it does not vary across.
                  float t = y / 255.f;
                  glm::vec4 top = Rgb(44, 54, 110), bottom = Rgb(22, 20, 50);
                  c.RoundRect({0.f, static_cast<float>(y)}, {4.f, y + 1.f}, 0.f, glm::mix(top, bottom, t));
              }
          }}},
        {"Alert",
         {512, 120,
          [](Canvas& c) {
              c.RoundRect({2.f, 10.f}, {510.f, 118.f}, 50.f, palette::DarkRed);
              c.RoundRect({2.f, 2.f}, {510.f, 108.f}, 50.f, palette::Red);
          }}},
    };
    return recipes;
}
}  // namespace

// Knows only the names in the table above; a new picture needs an entry there first.
std::shared_ptr<mv::Sprite> ShopScreenArt::Sprite(const std::string& name) { return RecipeSprite(Recipes(), "Shop", name); }

}  // namespace moonvale
