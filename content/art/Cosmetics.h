#pragma once
// The cosmetic catalogue: every wearable's name and id, by kind. Level data,
// the shop and the rig all use these names.
#include <string>
#include <vector>

namespace moonvale {

// The first seven match the shop's equipment kinds; Hand is the held items.
enum class CosmeticKind { Circle = 0, Skin = 1, Eye = 2, Mouth = 3, Hat = 4, Glass = 5, Hair = 6, Hand = 7 };
inline constexpr CosmeticKind kAllCosmeticKinds[] = {CosmeticKind::Circle, CosmeticKind::Skin,  CosmeticKind::Eye,
                                                     CosmeticKind::Mouth,  CosmeticKind::Hat,   CosmeticKind::Glass,
                                                     CosmeticKind::Hair,   CosmeticKind::Hand};

struct CosmeticEntry {
    std::string name;
    int id;
};

class Cosmetics {
public:
    static const std::vector<CosmeticEntry>& List(CosmeticKind kind);
    // The id of a name within its kind, or -1.
    static int IdOf(CosmeticKind kind, const std::string& name);
    // The kinds worn as attachment objects (the rest are textures or frames).
    static bool IsAttachment(CosmeticKind kind);
};

}  // namespace moonvale
