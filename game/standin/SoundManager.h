/*
 * Keeps a record of sound requests in place of audio output. Both PlayFxSound overloads and the
 * button sound end in the same method, which updates the set of current sounds and the full
 * history.
 */
#pragma once
// Stand-in sound manager: remembers what plays, plays nothing.
#include <set>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/Singleton.h"
#include "game/standin/GameSound.h"

namespace moonvale {

class SoundManager : public Singleton<SoundManager> {
public:
    static SingletonAttribute Marker() { return {"SoundManager", true}; }
    void PlayFxSound(GameSound sound) {
        playing.insert(sound);
        // Repeats stay in this list but not in the set, so one StopSound ends a sound requested
        // twice.
        played.push_back(sound);
    }
    void PlayFxSound(LevelResult result) {
        if (result == LevelResult::Win) PlayFxSound(GameSound::Win);
        else if (result == LevelResult::Lose) PlayFxSound(GameSound::Lose);
    }
    void StopSound(GameSound sound) { playing.erase(sound); }
    void PlaySoundButton() { PlayFxSound(GameSound::Button); }
    std::set<GameSound> playing;
    std::vector<GameSound> played;  // every request, in order
};

}  // namespace moonvale
