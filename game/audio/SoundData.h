#pragma once
// Every clip the sound manager plays, named after its file in assets/sounds.
// Mini-games of other builds had clips of their own; this game has none of them.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace mv {
class AudioClip;
}

namespace moonvale {

class SoundData : public mv::Component {
public:
    using Clip = std::shared_ptr<mv::AudioClip>;

    // Role mini-games, the interrogation and their music.
    Clip WolfAttack, VictimWolf, WitchAttackBGM, WitchAttack, WitchRevive, VictimWitch, Hunter, HunterRun,
        WolfLose, Fruit_drop, Fruit_catch, Role_Appear, spinning, Seer, LycanBGM, Card_Open, Card_Found,
        RoundAskBGM, AnswerWrong, AnswerRight;
    // Buttons, rewards, results, timers, lobby and background music.
    Clip AudioClickBtn, AudioAccuseBtn, AudioFootStep, AudioRevive, AudioReward, AudioSpinWheel,
        AudioStartCrewmate, AudioStartImpostor, AudioWin, AudioLose, AudioClockTick, AudioRewardClick,
        AudioClockTickFast, AudioClockTickFaster, AudioTimeOver, AudioMoreTime, AudiosLobby, AudioBgs,
        AudioOverTime;
    // Indexed by collectible type minus 1: a coin, then a speed-up.
    std::vector<Clip> ListAudioCollects;

    using Field = std::pair<const char*, Clip SoundData::*>;
    // Each clip field with the name of its file.
    static const std::vector<Field>& Fields();

    // Loads every field from "sounds/<name>" and fills ListAudioCollects.
    void LoadCommitted();
};

}  // namespace moonvale
