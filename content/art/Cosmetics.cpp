/*
 * Keeps one fixed list of entries per cosmetic kind and answers name lookups by scanning the list
 * for that kind. An id is the entry's position in its list, so inserting or reordering names
 * renumbers those after it.
 */
#include "content/art/Cosmetics.h"

#include <array>

namespace moonvale {

namespace {
std::vector<CosmeticEntry> Numbered(const std::string& prefix, int count) {
    std::vector<CosmeticEntry> v;
    for (int i = 0; i < count; ++i) v.push_back({prefix + std::to_string(i), i});
    return v;
}
std::vector<CosmeticEntry> Named(std::initializer_list<const char*> names) {
    std::vector<CosmeticEntry> v;
    // The size is read before the entry is added, so ids count up from 0.
    for (const char* n : names) v.push_back({n, static_cast<int>(v.size())});
    return v;
}
}  // namespace

const std::vector<CosmeticEntry>& Cosmetics::List(CosmeticKind kind) {
    // The order must match the CosmeticKind values, which index this array. It is built on the
    // first call and kept, so returned references stay valid.
    static const std::array<std::vector<CosmeticEntry>, 8> lists = {
        Numbered("Circle", 10),
        Numbered("Skin", 15),
        Numbered("Eye", 12),
        Numbered("Mouth", 12),
        Named({"HatTop", "HatCowboy", "HatBeret", "HatCrown", "HatWizard", "HatCap", "HatStraw", "HatBeanie"}),
        Named({"GlassRound", "GlassSquare", "GlassSun", "GlassMonocle", "GlassStar", "GlassHeart"}),
        Named({"HairShort", "HairLong", "HairBun", "HairSpiky", "HairCurly", "HairPonytail", "HairBraids",
               "HairMohawk"}),
        Named({"HandLantern", "HandBook", "HandBasket", "HandPitchfork", "HandCandle", "HandFlower"}),
    };
    return lists[static_cast<size_t>(kind)];
}

int Cosmetics::IdOf(CosmeticKind kind, const std::string& name) {
    // Exact, case-sensitive match: "HatCrown" under Hat gives 3, under Hair -1.
    for (auto& e : List(kind))
        if (e.name == name) return e.id;
    return -1;
}

bool Cosmetics::IsAttachment(CosmeticKind kind) {
    return kind == CosmeticKind::Hat || kind == CosmeticKind::Glass || kind == CosmeticKind::Hair ||
           kind == CosmeticKind::Hand;
}

}  // namespace moonvale
