/*
 * Builds the line-up from a shrinking pool of points. FillFrom loads the pool and the head count,
 * then SpawnSuspect1 places the template and its copies, asking TakePoint for a position each
 * time; TakePoint hands the position back through pos. Spawning uses up ListPoint, so FillFrom
 * must run before it.
 */
#include "game/investigation/SpawnSuspect.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/investigation/Suspect.h"
#include "game/investigation/ThinkOfSuspect.h"
#include "game/progress/Level.h"

namespace moonvale {

const ThinkOfSuspect& SpawnSuspect::Texts() const {
    return thinkOfSuspect ? *thinkOfSuspect : ThinkOfSuspect::Default();
}

void SpawnSuspect::FillFrom(const Level& level) {
    // A copy, so that TakePoint can erase from it while PointSpawn and the level record keep their
    // points.
    ListPoint = level.PointPos.empty() ? PointSpawn : level.PointPos;
    numberOfSuspect = level.NumberOfObject;
}

bool SpawnSuspect::TakePoint() {
    if (ListPoint.empty()) {
        // A level needs a free point per suspect; the rest of the line-up is left out.
        mv::Debug::LogWarning("SpawnSuspect: no free spawn point for suspect " + std::to_string(enemies));
        return false;
    }
    // The upper bound is exclusive: with 4 points left, i is 0 to 3.
    int i = mv::Random::Range(0, static_cast<int>(ListPoint.size()));
    pos = {ListPoint[static_cast<size_t>(i)].x, 0.f, ListPoint[static_cast<size_t>(i)].z};
    // Erasing the drawn point is what keeps two figures from sharing it.
    ListPoint.erase(ListPoint.begin() + i);
    return true;
}

void SpawnSuspect::SpawnSuspect1() {
    enemies = 0;
    if (suspect && TakePoint()) {
        suspect->transform().SetPosition(pos);
        suspectsList.push_back(suspect);
        const ThinkOfSuspect& texts = Texts();
        // The template counts as figure 0, so a count of 4 makes three copies with IDs 1 to 3. The
        // counter is a member because TakePoint names it in its warning.
        for (enemies = 1; enemies < numberOfSuspect; ++enemies) {
            if (!TakePoint()) break;
            mv::GameObject* copy = mv::Instantiate(suspect->gameObject());
            if (!copy) break;
            copy->transform().SetPosition(pos);
            copy->transform().SetEulerAngles({0.f, 180.f, 0.f});
            mv::SceneManager::MoveGameObjectToScene(copy, gameObject()->scene());
            Suspect* s = copy->GetComponent<Suspect>();
            s->currentThinkText = mv::Random::Range(0, static_cast<int>(texts.CriminalThink.size()));
            s->currentThinkText1 = mv::Random::Range(0, static_cast<int>(texts.NormalThink.size()));
            s->ID = enemies;
            copy->SetName("Suspect" + std::to_string(enemies));
            suspectsList.push_back(s);
        }
    }
    if (ModelHint) {
        // One past the highest ID a full line-up uses: with 4 suspects the copies end at 3 and the
        // hint giver gets 4.
        ModelHint->ID = numberOfSuspect;
        suspectsList.push_back(ModelHint);
    }
}

}  // namespace moonvale
