#pragma once
// An authored level record, and the scene table entry. Sprites and outfit
// objects are referenced by name; an empty name means none.
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/progress/Role.h"

namespace moonvale {

struct Outfit {
    std::string Hat, Hand, Hair, Glass;  // outfit objects
    std::string Skin, Eye, Mouth;        // sprites
};

struct Character {
    Outfit character;
    int target = 0;  // key of the suspect this one points at
};

struct ItemData {
    std::vector<std::string> ItemList;
};

struct CharacterData {
    std::vector<std::string> ListCharacter;
};

class Level {
public:
    std::map<int, Character> dictCharacter;
    int ID = 0;
    int IDScene = 0;
    int NumberOfObject = 0;
    int MoneyBonus = 0;
    std::vector<glm::vec3> PointPos;
    int Roler = 0;
    moonvale::Role Role = moonvale::Role::Hunter;
    std::vector<std::string> ItemRoler;
    bool isMove = false, isThink = false, isItems = false, isLook = false;
    int TimeAction = 0;
    ItemData items;

    int SetRoler() const;
    void SetTarget();
    void SetFuntion();
    void SetItemRoler();

    // Levels from here on draw their culprit anew each time they are played.
    static constexpr int kRedrawnFrom = 27;
    // The redraw, made once when a play of the level starts (before any clue is
    // shown): a new culprit, the targets and bubbles that follow from it, and
    // ItemRoler holding the new culprit's items only.
    void RedrawCulprit();
};

struct SceneInGame {
    int ID = 0;
    std::string NameScene;
    int buildIndex = 0;
};

// The asset that collects every level record, in authoring order.
struct DataLevel {
    std::vector<Level> levels;
};

}  // namespace moonvale
