// The settings screen: three switches, the store link, home and close.
#include "content/ui/Screens.h"
#include "content/ui/SmallScreensKit.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UISetting.h"
#include "game/ui/UiController.h"

namespace moonvale::screens {
using namespace ui;

namespace {
// Five rows share this size; at a step of 200 between centres, the height of 170 leaves a gap of
// 30.
constexpr glm::vec2 kRow{720.f, 170.f};

// Pointers to the parts of one row, so that BuildSettings can pass on those a script has to
// change.
struct Row {
    mv::Button* button;
    mv::Image* image;
    mv::Text* text;
};

// A wide button with an icon on its left and a label beside it.
Row IconRow(mv::Transform* root, const char* name, float y, glm::vec4 face, const char* icon, const char* image,
            const char* text, const char* label) {
    // Icon and label are placed by hand to sit side by side: the icon spans -311 to -199 across
    // the row and the label -180 to 290.
    mv::Button* b = Button(name, root, kCenter, {0.f, y}, kRow, face, "", 0.f);
    mv::Image* img = IconImage(image, &b->transform(), kCenter, {-255.f, 8.f}, 112.f, icon);
    mv::Text* t = Label(text, &b->transform(), kCenter, {55.f, 8.f}, {470.f, 120.f}, 66.f, label);
    Outlined(t, 4.f, {0.f, 0.f, 0.f, 0.35f});
    return {b, img, t};
}
}  // namespace

// The root stays inactive, as MakeSmallCard leaves it. Buttons go under the root, not the card, so
// their positions count from the screen's centre and not from the card's, which is 30 lower.
UISetting* BuildSettings(mv::Transform* screens) {
    SmallCard card = MakeSmallCard(screens, "UISetting", "SETTINGS", colour::Blue, {900.f, 1300.f}, -30.f);
    mv::Transform* root = &card.root->transform();
    auto* s = card.root->gameObject()->AddComponent<UISetting>();

    Row music = IconRow(root, "btnMusic", 330.f, colour::Blue, "Music", "imageMusic", "txtMusic", "MUSIC ON");
    Row sound = IconRow(root, "btnSound", 130.f, colour::Blue, "Sound", "imageSound", "txtSound", "SOUND ON");
    Row vibra = IconRow(root, "btnVibra", -70.f, colour::Blue, "Vibra", "imageVibra", "txtVibra", "VIBRA ON");
    s->btnMusic = music.button, s->imageMusic = music.image, s->txtMusic = music.text;
    s->btnSound = sound.button, s->imageSound = sound.image, s->txtSound = sound.text;
    s->btnVibra = vibra.button, s->imageVibra = vibra.image, s->txtVibra = vibra.text;

    Picture("Divider", root, kCenter, {0.f, -200.f}, {640.f, 10.f}, "Soft", colour::ParchmentEdge);
    // Only the button is kept, since these two rows have no icon or label to update.
    s->btnRateUs = IconRow(root, "btnRateUs", -330.f, colour::Shop, "Star", "Icon", "Text", "RATE US").button;
    s->btnHome = IconRow(root, "btnHome", -530.f, colour::Play, "Home", "Icon", "Text", "HOME").button;

    // The card's top right corner is at (450, 620), so this button, spanning 315 to 455 and 510 to
    // 650, sits on the corner and juts out slightly.
    s->btnClose = Button("btnClose", root, kCenter, {385.f, 580.f}, {140.f, 140.f}, colour::Gift, "", 0.f);
    IconImage("Icon", &s->btnClose->transform(), kCenter, {0.f, 6.f}, 96.f, "Close");
    return s;
}

}  // namespace moonvale::screens
