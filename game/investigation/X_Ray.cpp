/*
 * Runs the X-ray search. Show opens the screen and Init resets it and scatters three spots; each
 * Update moves the glass with the pointer, shifts the picture behind it and lets the icons fill. A
 * filled icon raises its event, and X_Ray_DoneEVt reveals a decoy or, for spot 1, the verdict.
 * After the third reveal Wait reports the result and closes the screen, which runs Clear. The
 * verdict rests on the pick already stored in LobbyManager, not on what the search finds.
 */
#include "game/investigation/X_Ray.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/util/ArtCatalog.h"
#include "game/core/GameManager.h"
#include "game/core/ScreenCalls.h"
#include "game/investigation/X_RayIcon.h"
#include "game/progress/IGameLevelManager.h"
#include "game/shop/SkinModel.h"
#include "game/investigation/LobbyManager.h"
#include "game/ui/UiController.h"

namespace moonvale {
namespace {

constexpr glm::vec4 kWhite{1.f}, kRed{1.f, 0.f, 0.f, 1.f};

void SetShown(const mv::Ref<mv::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

// Without a game manager the screen behaves as level 1, tutorial included.
int CurrentLevel() { return GameManager::Instance ? GameManager::Instance->CurrentLevel() : 1; }
bool PickRight() { return LobbyManager::accusation.pick == Pick::Right; }

void MoveMarker(mv::RectTransform* marker, glm::vec2 to, float seconds) {
    if (!marker) return;
    // An earlier move still running would write the same position each frame, so it is ended
    // first.
    mv::Tweens::Kill(marker);
    mv::Tweens::To<glm::vec2>(
        marker, [marker] { return marker->anchoredPosition; }, [marker](glm::vec2 v) { marker->anchoredPosition = v; },
        to, seconds);
}

}  // namespace

void X_Ray::Awake() {
    for (auto& icon : icons)
        if (icon) icon->DoneEVt.AddListener([this](int id) { X_Ray_DoneEVt(id); });
    // The quaternion takes w first, so this is the identity: no rotation.
    if (Result) Result->transform().SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    InitTut();
    const bool tutorial = CurrentLevel() == 1;
    SetShown(Tutorial, tutorial);
    if (tutorial) StartTut();
    if (ShowXRay) ShowXRay->anchoredPosition = kGlassStart;
    if (background.size() > 1 && background[1]) background[1]->color = kWhite;
    // Every spot's marker blinks: fades out over 0.5 s and starts again, forever.
    for (auto& icon : icons) {
        if (!icon || !icon->Point) continue;
        mv::Image* point = icon->Point.get();
        mv::Tweens::Fade(point, [point] { return point->color; }, [point](glm::vec4 c) { point->color = c; }, 0.f, 0.5f)
            .SetLoops(-1, mv::LoopType::Restart);
    }
}

// Eleven moves of 0.3 s and a 0.2 s pause make a round of 3.5 s. The sequence is left paused until
// StartTut.
void X_Ray::InitTut() {
    if (!Hand) return;
    static constexpr std::array<glm::vec2, 11> kPath{{{80, 170}, {160, 160}, {185, 125}, {158, 52}, {82, 38},
                                                      {-31, 166}, {-111, 170}, {-149, 118}, {-115, 40}, {-40, 40},
                                                      {20, 110}}};
    mv::RectTransform* hand = Hand.get();
    sequenceTut = mv::Tweens::Sequence();
    for (glm::vec2 p : kPath)
        sequenceTut.Append(mv::Tweens::To<glm::vec2>(
                               hand, [hand] { return hand->anchoredPosition; },
                               [hand](glm::vec2 v) { hand->anchoredPosition = v; }, p, 0.3f)
                               .SetEase(mv::Ease::OutQuad));
    sequenceTut.AppendInterval(0.2f).SetLoops(-1, mv::LoopType::Restart).SetAutoKill(false);
    sequenceTut.Pause();
}

void X_Ray::StartTut() { sequenceTut.Play(); }

// Drag calls this on every press, so it must bear being repeated after the tutorial is gone.
void X_Ray::EndTut() {
    SetShown(Tutorial, false);
    sequenceTut.Rewind();
    isMove = true;
}

void X_Ray::Show(bool _isShown, bool isHideMain) {
    if (_isShown) {
        UICanvas::Show(true, isHideMain);
        HoldDisplayedModel(transform().Find("X_RayUI/ModelSlot"));
        SetShown(X_RayUI, true);
        Init();
        return;
    }
    // On closing, the loading overlay goes up before Clear empties the pictures.
    SetShown(X_RayUI, false);
    OpenLoadingOverlay(true);
    Clear();
    UICanvas::Show(false, isHideMain);
}

void X_Ray::Init() {
    if (CameraRender) CameraRender->gameObject()->SetActive(true);
    SetShown(TickTrue, false);
    OpenLoadingOverlay(false);
    SetShown(ShowResult, true);
    // The decoys are copied, so TakeDecoy can erase entries without touching itemData. Clear
    // empties the list, otherwise the next search would add to the leftovers.
    ListItem.insert(ListItem.end(), itemData.Decoys().begin(), itemData.Decoys().end());
    if (ShowXRay) ShowXRay->anchoredPosition = kGlassStart;
    for (auto& icon : icons)
        if (icon) icon->ResetSpot();
    PlaceSpots();
    if (ShowXRay) ShowXRay->gameObject()->SetActive(true);
    if (background.size() > 1 && background[1]) background[1]->color = kWhite;
    if (Result) Result->anchoredPosition.x = 0.f;
    SetShown(CorrectText, false);
    SetShown(WrongText, false);
    isRole = false;
    waiting_ = false;
}

void X_Ray::PlaceSpots() {
    const int n = static_cast<int>(PosIcons.size());
    // At least 8 candidates are needed, or the range for the legs, which starts at 7, would be
    // empty.
    if (icons.size() < 3 || n < 8) return;
    // Spot 0 on the head, spot 1 on the chest or belly, spot 2 on the legs;
    // candidate 6 lies between the belly and the legs and is never used.
    const std::array<int, 3> pick{mv::Random::Range(0, n / 3), mv::Random::Range(n / 3, 6), mv::Random::Range(7, n)};
    for (int i = 0; i < 3; ++i)
        if (icons[i] && icons[i]->fillX_Ray && PosIcons[pick[i]])
            icons[i]->fillX_Ray->anchoredPosition = PosIcons[pick[i]]->anchoredPosition;
}

void X_Ray::Update() {
    // Comes first so that the picture offset below uses this frame's glass position.
    Drag();
    if (ShowXRay && CameraRender) {
        // Shifts the origin to the middle of the canvas, which is what the limits in PictureOffset
        // are measured from.
        glm::vec2 local = ShowXRay->anchoredPosition - mv::CanvasScaler::kReference * 0.5f;
        CameraRender->anchoredPosition = PictureOffset(local);
    }
    for (auto& icon : icons)
        if (icon) icon->Fill(PickRight(), CurrentLevel());
}

void X_Ray::Drag() {
    if (mv::Input::GetMouseButtonDown()) start = true;
    // Nothing moves until the first press; start is not cleared here afterwards.
    if (!start || !ShowXRay) return;
    // Canvas points run down from the top; the glass's anchored position runs up.
    glm::vec2 p = mv::CanvasScaler::ScreenToCanvas(mv::Input::mousePosition());
    p.y = mv::CanvasScaler::kReference.y - p.y;
    if (mv::Input::GetMouseButtonDown()) {
        isMove = true;
        // Makes the first delta zero, so the glass does not jump towards the place that was
        // pressed.
        previousOffset = p;
        EndTut();
    }
    // Releasing drops the velocity at once, so the glass does not glide on.
    if (mv::Input::GetMouseButtonUp()) {
        isMove = false;
        velocity = glm::vec2(0.f);
    } else if (isMove) {
        deltaPos = p - previousOffset;
        previousOffset = p;
        // Share of the gap closed this frame. At 60 frames per second it is about 0.22, so a 10
        // point move from rest shifts the glass by about 2.2 points. The clamp stops frames longer
        // than 1/13 s from overshooting.
        float e = glm::clamp(mv::Time::deltaTime() * 13.f, 0.f, 1.f);
        velocity += (deltaPos - velocity) * e;
    } else {
        velocity = glm::vec2(0.f);
    }
    glm::vec2& pos = ShowXRay->anchoredPosition;
    // Velocity is in points per frame, not per second, so it is added without the frame time.
    pos += velocity;
    pos.x = glm::clamp(pos.x, MinPos.x, MaxPos.x);
    pos.y = glm::clamp(pos.y, MinPos.y, MaxPos.y);
}

// The first matching test wins, so the order matters. The two x ranges overlap between 270 and
// 300: {290, -50} gives {37, -29}, not {0, -5}. A point no test covers, such as {350, -50}, leaves
// the picture unshifted.
glm::vec2 X_Ray::PictureOffset(glm::vec2 g) {
    if (g.y <= -450.f) return {12.f, -122.f};
    if (g.y >= 10.f) return {0.f, 15.f};
    if (g.x >= 270.f && g.x < 320.f) return {37.f, -29.f};
    if (g.x > 100.f && g.x < 300.f && g.y > -90.f) return {0.f, -5.f};
    if (g.x > 100.f && g.x < 300.f && g.y < -90.f) return {0.f, -32.f};
    if (g.x < 100.f && g.y > -450.f) return {0.f, -35.f};
    if (g.x < -80.f) return {-90.f, 6.f};
    return {0.f, 0.f};
}

std::shared_ptr<mv::Sprite> X_Ray::TakeDecoy() {
    // More decoys are authored than a search uses; an empty list reveals no picture.
    if (ListItem.empty()) return nullptr;
    int d = mv::Random::Range(0, static_cast<int>(ListItem.size()));
    auto sprite = ArtCatalog::Sprite(ListItem[d]);
    // Each entry is used once; the sprite has to be fetched before its name is erased.
    ListItem.erase(ListItem.begin() + d);
    return sprite;
}

// A null decoy clears the pictures instead of leaving old ones. The sprite also goes into the slot
// in sprites, which X_Ray_DoneEVt reads afterwards for its entry.
void X_Ray::RevealDecoy(X_RayIcon& icon, const std::shared_ptr<mv::Sprite>& decoy) {
    for (auto* image : {icon.ShowItem.get(), icon.WrongItem.get()})
        if (image) image->sprite = decoy;
    if (static_cast<size_t>(icon.ID) < sprites.size() && sprites[icon.ID]) sprites[icon.ID]->sprite = decoy;
    if (icon.Group) icon.Group->gameObject()->SetActive(false);
}

void X_Ray::RevealVerdict(X_RayIcon& icon) {
    // After a wrong pick this spot shows a decoy like the others, and the marker goes left; after
    // a right pick it goes right.
    if (!PickRight()) {
        if (SkinModel::skinModel) SkinModel::skinModel->ChangeSadFace();
        RevealDecoy(icon, TakeDecoy());
        isRole = false;
        MoveMarker(Result.get(), {-kMarkerStep, 50.f}, 0.4f);
        SetShown(WrongText, true);
        SetShown(TickTrue, false);
        return;
    }
    Level* level = nullptr;
    const bool hasLevel = IGameLevelManager::Instance &&
                          IGameLevelManager::Instance->TryGetLevelData(CurrentLevel(), level);
    for (const auto& name : itemData.RoleItems()) {
        // hasLevel is tested first because level may still be null without it.
        if (!hasLevel || name != RoleName(level->Role)) continue;
        auto sprite = ArtCatalog::Sprite(name);
        // Index 1 is fixed because only spot 1 leads to this method.
        if (sprites.size() > 1 && sprites[1]) sprites[1]->sprite = sprite;
        for (auto* image : {icon.TrueItem.get(), icon.ShowItem.get()})
            if (image) image->sprite = sprite;
        if (icon.Group) icon.Group->gameObject()->SetActive(false);
        if (background.size() > 1 && background[1]) background[1]->color = kRed;
    }
    // Set whether or not a role item matched: the right pick alone makes it a win.
    isRole = true;
    MoveMarker(Result.get(), {kMarkerStep, 50.f}, 0.4f);
    SetShown(CorrectText, true);
    SetShown(TickTrue, true);
    if (SkinModel::skinModel) SkinModel::skinModel->ChangeHappyFace();
}

void X_Ray::X_Ray_DoneEVt(int ID) {
    // The sign is tested before the cast, since a negative ID would turn into a huge index.
    if (ID < 0 || static_cast<size_t>(ID) >= icons.size() || !icons[ID]) return;
    X_RayIcon& icon = *icons[ID];
    // Spot 1 alone carries the verdict; spots 0 and 2 show decoys even after a right pick.
    if (ID == 1) RevealVerdict(icon);
    else RevealDecoy(icon, TakeDecoy());
    // One entry per revealed spot; only the count matters.
    FinishFill.push_back(static_cast<size_t>(ID) < sprites.size() && sprites[ID] && sprites[ID]->sprite
                             ? sprites[ID]->sprite->name
                             : std::string());
    // Spots can be finished in any order, and the flag keeps the ending from being started twice.
    if (FinishFill.size() == 3 && !waiting_) {
        waiting_ = true;
        StartCoroutine(Wait());
    }
}

// The result is reported while isRole still holds this search's verdict. Show comes last because
// it reaches Clear, which stops all coroutines, this one included.
mv::Routine X_Ray::Wait() {
    co_await mv::Wait(2.f);
    LobbyManager::Endgame(isRole ? LevelResult::Win : LevelResult::Lose);
    OpenLoadingOverlay(true);
    if (ShowXRay) ShowXRay->gameObject()->SetActive(false);
    if (GameManager::Instance && GameManager::Instance->Model) GameManager::Instance->Model->SetActive(false);
    Show(false, true);
}

void X_Ray::Clear() {
    ListItem.clear();
    // The count must return to zero, or the next search would never arrive at exactly 3.
    FinishFill.clear();
    for (auto& s : sprites)
        if (s) s->sprite = nullptr;
    SetShown(ShowResult, false);
    if (Result) Result->anchoredPosition.x = 0.f;
    if (background.size() > 1 && background[1]) background[1]->color = kWhite;
    SetShown(TickTrue, false);
    if (CameraRender) CameraRender->gameObject()->SetActive(false);
    // Cancels a pending Wait when the screen is closed early, so no result is reported after that;
    // resetting waiting_ lets the next search start its own.
    StopAllCoroutines();
    waiting_ = false;
}

}  // namespace moonvale
