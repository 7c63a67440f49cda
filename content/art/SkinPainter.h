#pragma once
// Paints the figures' skin textures (clothes, skin tone, shoes) from a table of
// outfits: the fifteen shop skins "Skin0".."Skin14" and the story figures'.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace moonvale {

enum class TopPattern {
    Plain, Stripes, VStripes, Checks, Dots, Overalls, Suit, Hoodie, Star, Heart,
    Dress, Suspenders, Zigzag, Tuxedo, Fur, Robe, Apron, Count
};
enum class LegStyle { Trousers, Shorts, Skirt, Robe, Fur };

struct Outfit {
    glm::vec4 tone;     // head and hands
    glm::vec4 shirt;    // main colour of the top and the sleeves
    TopPattern pattern;
    glm::vec4 accent;   // stripes, bib, tie, emblem...
    glm::vec4 legs;
    glm::vec4 shoes;
    LegStyle legStyle = LegStyle::Trousers;
};

class SkinPainter {
public:
    static constexpr int SkinCount = 15;
    static const Outfit& ShopOutfit(int id);  // id clamped to 0..14
    // The story figures: "Wolf", "Witch", "Villager0".."Villager3".
    static const Outfit* StoryOutfit(const std::string& name);
    static std::shared_ptr<mv::Texture> Paint(const Outfit& outfit, const std::string& name);
};

}  // namespace moonvale
