// Pins the procedural art to the exact pixels it had before the raster was
// sped up: a hash of the whole icon atlas, of every skin and of every face sheet.
// A faster fill or outline that changes even one byte of any of them fails here.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content/art/ArtLibrary.h"
#include "content/art/FacePainter.h"
#include "content/art/SkinPainter.h"
#include "content/economy/RewardArt.h"
#include "content/shop/ShopScreenArt.h"

using namespace moonvale;

namespace {

// FNV-1a over the size and the RGBA8 bytes.
uint64_t Hash(const mv::Texture& t, uint64_t h = 1469598103934665603ull) {
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    mix(static_cast<uint64_t>(t.width()));
    mix(static_cast<uint64_t>(t.height()));
    for (uint8_t b : t.pixels()) mix(b);
    return h;
}

template <typename Get>
uint64_t HashAll(int count, Get get) {
    uint64_t h = 1469598103934665603ull;
    for (int i = 0; i < count; ++i) h = Hash(*get(i), h);
    return h;
}

// With the verdict screens' icons, the fourteen card faces and the Seer's places,
// the atlas cut to the rows they fill.
constexpr uint64_t kAtlasHash = 0xba61edbbd787424cull;
const char* const kStorySkins[] = {"Wolf", "Witch", "Villager0", "Villager1", "Villager2", "Villager3"};
const char* const kStoryFaces[] = {"EyeWolf", "EyeSad", "MouthWolf", "MouthSad"};
const char* const kRewardArt[] = {"Wheel", "Pointer",  "Hub",   "CoinHeap", "WheelIcon", "Bar",
                                  "BarFill", "MarkerOn", "MarkerOff", "Chest", "ChestOpen", "Burst"};
const char* const kShopArt[] = {"Cell0", "Cell1", "Cell2", "Button", "Tab",   "TabOn", "DotOn",
                                "DotOff", "Tag",  "Play",  "Check",  "Close", "Plinth", "Glow",
                                "Panel", "Portrait", "Backdrop", "Alert"};
template <size_t N, typename Get>
uint64_t HashNamed(const char* const (&names)[N], Get get) {
    return HashAll(static_cast<int>(N), [&](int i) {
        auto sprite = get(names[i]);
        EXPECT_NE(sprite, nullptr) << names[i];
        return sprite->texture;
    });
}

TEST(ArtPixels, EveryTextureKeepsItsExactPixels) {
    ArtLibrary::ClearCache();
    struct Case {
        const char* what;
        uint64_t hash, expected;
    };
    const Case cases[] = {
        {"atlas", Hash(*ArtLibrary::Atlas()), kAtlasHash},
        {"shop skins", HashAll(SkinPainter::SkinCount, ArtLibrary::SkinTexture), 0xafc4d932bfddd757ull},
        {"story skins", HashAll(6, [](int i) { return ArtLibrary::StorySkin(kStorySkins[i]); }), 0x761463fac46958abull},
        {"eyes", HashAll(FacePainter::EyeCount, ArtLibrary::EyeTexture), 0xa971dfcbeafe1060ull},
        {"mouths", HashAll(FacePainter::MouthCount, ArtLibrary::MouthTexture), 0x204f528536450b48ull},
        {"story faces", HashAll(4, [](int i) { return ArtLibrary::StoryFace(kStoryFaces[i]); }), 0xd644e7d28a87ae8bull},
        {"reward art", HashNamed(kRewardArt, RewardArt::Sprite), 0x2670155659e729beull},
        {"shop screen art", HashNamed(kShopArt, ShopScreenArt::Sprite), 0x743edefe5b1d60feull},
    };
    for (const Case& c : cases) EXPECT_EQ(c.hash, c.expected) << c.what << std::hex << " hash 0x" << c.hash;
}

// Cells are drawn on first request: a sprite asked for alone must already show
// its whole icon, and the atlas completed later must be the one pinned above.
TEST(ArtPixels, SpritesDrawnOneByOneMakeTheSameAtlas) {
    ArtLibrary::ClearCache();
    auto crown = ArtLibrary::Sprite("HatCrown");
    ASSERT_NE(crown, nullptr);
    const mv::Texture& atlas = *crown->texture;
    auto cellBytes = [&atlas](const mv::Sprite& s) {
        std::vector<uint8_t> bytes;
        for (int y = 0; y < s.rect.w; ++y)
            for (int x = 0; x < s.rect.z; ++x) {
                glm::vec4 c = atlas.GetPixel(static_cast<int>(s.rect.x) + x, static_cast<int>(s.rect.y) + y);
                for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<uint8_t>(c[k] * 255.f + 0.5f));
            }
        return bytes;
    };
    auto before = cellBytes(*crown);
    ArtLibrary::Sprite("Coin");
    EXPECT_EQ(ArtLibrary::Atlas().get(), &atlas);
    EXPECT_EQ(Hash(atlas), kAtlasHash);
    EXPECT_EQ(cellBytes(*crown), before);
}

}  // namespace
