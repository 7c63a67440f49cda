/*
 * Controls a tween through a handle that looks up its data in the TweenManager on every call. Once
 * the tween is gone the lookup gives null, so queries return false or zero and commands do
 * nothing. Jumps in time go through the manager's player, while play and pause only switch a flag.
 */
#include "engine/tween/TweenBase.h"

#include "engine/tween/TweenManager.h"

namespace mv {

TweenData* TweenBase::Data() const { return TweenManager::Find(*this); }

bool TweenBase::IsActive() const { return Data() != nullptr; }

bool TweenBase::IsPlaying() const {
    const TweenData* d = Data();
    return d && d->playing && !d->complete;
}

bool TweenBase::IsComplete() const {
    const TweenData* d = Data();
    return d && d->complete;
}

float TweenBase::Duration() const {
    const TweenData* d = Data();
    return d ? d->duration : 0.f;
}

float TweenBase::Elapsed() const {
    const TweenData* d = Data();
    // position includes the delay: at 0.7 with a delay of 0.5 this returns 0.2, and it stays 0
    // during the delay.
    return d ? static_cast<float>(std::max(0.0, d->position - d->delay)) : 0.f;
}

int TweenBase::CompletedLoops() const {
    const TweenData* d = Data();
    return d ? d->completedLoops : 0;
}

void TweenBase::Play() {
    // A tween inside a sequence is not set playing on its own.
    if (TweenData* d = Data(); d && !d->inSequence) d->playing = true;
}

void TweenBase::Pause() {
    if (TweenData* d = Data()) d->playing = false;
}

void TweenBase::TogglePause() {
    if (TweenData* d = Data(); d && !d->inSequence) d->playing = !d->playing;
}

void TweenBase::Rewind() {
    if (TweenData* d = Data()) {
        TweenManager::Current()->player().Rewind(*d);
        d->playing = false;
    }
}

void TweenBase::Restart() {
    Rewind();
    Play();
}

void TweenBase::Complete() {
    if (TweenData* d = Data(); d && !d->complete) TweenManager::Current()->player().Complete(*d);
}

void TweenBase::Kill(bool complete) {
    if (TweenManager* m = TweenManager::Current()) m->Kill(*this, complete);
}

void TweenBase::Goto(float time, bool andPlay) {
    TweenData* d = Data();
    if (!d) return;
    TweenManager::Current()->player().Goto(*d, d->delay + time, false);
    // Looked up again because the tween may be gone after the jump. Without andPlay the playing
    // flag is not changed here.
    if (andPlay && (d = Data())) d->playing = !d->inSequence;
}

void TweenBase::ChangeStart(const glm::vec4& v) {
    TweenData* d = Data();
    if (!d || d->kind != TweenKind::Tweener) return;
    // A relative end of 5 with a new start of 10 becomes 15. Setting started below keeps a second
    // call from adding the base again.
    if (!d->started && d->relative) d->end += v;  // the offset now has its base
    d->start = v;
    d->started = true;
    TweenManager::Current()->player().Rewind(*d);
}

// On a started relative tween with start 10, a v of 3 sets the end to 13. The playing flag is left
// alone, so a paused tween stays paused.
void TweenBase::ChangeEnd(const glm::vec4& v, bool snapStartValue) {
    TweenData* d = Data();
    if (!d || d->kind != TweenKind::Tweener) return;
    if (snapStartValue && d->getter && !d->targetLost()) {
        d->start = d->getter();
        d->started = true;
    }
    // A relative tween's new end is an offset too: from the start once known.
    d->end = (d->relative && d->started) ? d->start + v : v;
    // Rewound without applying the start value: the next advance plays towards the new end.
    d->position = 0.f;
    d->iteration = d->completedLoops = 0;
    d->complete = false;
}

}  // namespace mv
