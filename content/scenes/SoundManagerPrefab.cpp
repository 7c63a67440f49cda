#include "content/scenes/SoundManagerPrefab.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/audio/SoundData.h"
#include "game/audio/SoundManager.h"

namespace moonvale {
namespace {

mv::AudioSource* Source(mv::GameObject& parent, const char* name, const char* group, bool loop) {
    mv::GameObject* child = mv::GameObject::Create(name);
    child->transform().SetParent(&parent.transform(), false);
    auto* source = child->AddComponent<mv::AudioSource>();
    source->playOnAwake = false;
    source->outputGroup = group;
    source->loop = loop;
    return source;
}

}  // namespace

void BuildSoundManager(mv::GameObject& go) {
    auto* data = go.AddComponent<SoundData>();
    data->LoadCommitted();
    auto* manager = go.AddComponent<SoundManager>();
    manager->soundData = data;
    manager->bgMusic = Source(go, "bgMusic", "BGM", true);
    manager->fxSound = Source(go, "fxSound", "FX", false);
    manager->fxSoundFootStep = Source(go, "fxSoundFootStep", "FX", true);
    manager->fxSoundFootStep->clip = data->AudioFootStep;
    // One tick clip at a time: nothing stops a looping tick, so each call plays one.
    manager->clockTickFast = Source(go, "clockTickFast", "FX", false);
    // On no mixer group: it plays on while the theme fades both groups out.
    manager->coffinSource = Source(go, "coffinSource", "", true);
    manager->coffinSource->clip = mv::AudioClip::Load("sounds/CoffinTheme");
}

mv::PrefabRef SoundManagerPrefab() { return mv::MakePrefab("SoundManager", BuildSoundManager); }

}  // namespace moonvale
