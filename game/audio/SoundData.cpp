/*
 * Ties each clip member to its file name through one table of name and member-pointer pairs, so
 * loading is a single loop over that table. The table is built on the first call and shared by all
 * instances, while the clips themselves belong to each instance. A clip member missing from the
 * table would stay null after loading.
 */
#include "game/audio/SoundData.h"

#include "engine/audio/AudioClip.h"

namespace moonvale {

// The member's own name becomes the file name, so renaming a field also changes what it loads:
// WolfAttack reads "sounds/WolfAttack".
#define MOONVALE_CLIP(name) SoundData::Field{#name, &SoundData::name}

const std::vector<SoundData::Field>& SoundData::Fields() {
    static const std::vector<Field> kFields{
        MOONVALE_CLIP(WolfAttack),         MOONVALE_CLIP(VictimWolf),       MOONVALE_CLIP(WitchAttackBGM),
        MOONVALE_CLIP(WitchAttack),        MOONVALE_CLIP(WitchRevive),      MOONVALE_CLIP(VictimWitch),
        MOONVALE_CLIP(Hunter),             MOONVALE_CLIP(HunterRun),        MOONVALE_CLIP(WolfLose),
        MOONVALE_CLIP(Fruit_drop),         MOONVALE_CLIP(Fruit_catch),      MOONVALE_CLIP(Role_Appear),
        MOONVALE_CLIP(spinning),           MOONVALE_CLIP(Seer),             MOONVALE_CLIP(LycanBGM),
        MOONVALE_CLIP(Card_Open),          MOONVALE_CLIP(Card_Found),       MOONVALE_CLIP(RoundAskBGM),
        MOONVALE_CLIP(AnswerWrong),        MOONVALE_CLIP(AnswerRight),      MOONVALE_CLIP(AudioClickBtn),
        MOONVALE_CLIP(AudioAccuseBtn),     MOONVALE_CLIP(AudioFootStep),    MOONVALE_CLIP(AudioRevive),
        MOONVALE_CLIP(AudioReward),        MOONVALE_CLIP(AudioSpinWheel),   MOONVALE_CLIP(AudioStartCrewmate),
        MOONVALE_CLIP(AudioStartImpostor), MOONVALE_CLIP(AudioWin),         MOONVALE_CLIP(AudioLose),
        MOONVALE_CLIP(AudioClockTick),     MOONVALE_CLIP(AudioRewardClick), MOONVALE_CLIP(AudioClockTickFast),
        MOONVALE_CLIP(AudioClockTickFaster), MOONVALE_CLIP(AudioTimeOver),  MOONVALE_CLIP(AudioMoreTime),
        MOONVALE_CLIP(AudiosLobby),        MOONVALE_CLIP(AudioBgs),         MOONVALE_CLIP(AudioOverTime),
    };
    return kFields;
}

#undef MOONVALE_CLIP

void SoundData::LoadCommitted() {
    for (const auto& [name, field] : Fields()) this->*field = mv::AudioClip::Load(std::string("sounds/") + name);
    // Runs after the loop because it copies the pointers just loaded; before a first load they are
    // null. The order matters: PICK_COIN (1) reads index 0 and COLLECT_SPEED (2) index 1.
    ListAudioCollects = {AudioRewardClick, AudioMoreTime};
}

}  // namespace moonvale
