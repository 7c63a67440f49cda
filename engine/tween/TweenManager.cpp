#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace mv {
namespace {
// Serials are unique across engines too: a handle kept from an earlier engine
// (tests make one per case) never matches a record of a later one.
uint32_t g_nextSerial = 0;
}  // namespace

TweenManager::TweenManager() : player_(*this) {}

TweenManager* TweenManager::Current() {
    return Engine::Exists() ? Engine::Get().FindModule<TweenManager>() : nullptr;
}

TweenData* TweenManager::Find(TweenId id) {
    TweenManager* m = Current();
    return m ? m->Get(id) : nullptr;
}

TweenData* TweenManager::Get(TweenId id) {
    if (id.serial == 0 || id.slot >= pool_.size()) return nullptr;
    TweenData& d = pool_[id.slot];
    return (d.alive && d.serial == id.serial) ? &d : nullptr;
}

TweenId TweenManager::Create(TweenKind kind, Object* target) {
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<uint32_t>(pool_.size());
        pool_.emplace_back();
    }
    TweenData& d = pool_[slot];
    d.slot = slot;
    d.serial = ++g_nextSerial;
    if (d.serial == 0) d.serial = ++g_nextSerial;  // 0 marks the empty handle
    d.kind = kind;
    d.alive = d.playing = true;
    d.ease = kind == TweenKind::Sequence ? Ease::Linear : Ease::OutQuad;
    d.targetKey = target;
    d.target = target;
    active_.push_back(slot);
    ++aliveCount_;
    return d.id();
}

void TweenManager::Kill(TweenId id, bool complete) {
    TweenData* d = Get(id);
    if (!d) return;
    if (complete && !d->complete) {
        player_.Complete(*d);
        if (!(d = Get(id))) return;  // completing auto-killed it
    }
    d->alive = d->playing = false;
    --aliveCount_;
    dead_.push_back(d->slot);
    dirty_ = true;
    for (const SequenceEntry& e : d->entries)
        if (!e.callback) Kill(e.child);
    if (d->onKill) {
        auto onKill = d->onKill;
        onKill();
    }
}

template <class Pred>
int TweenManager::KillWhere(Pred pred, bool complete) {
    // Gathered first: OnKill callbacks may make new tweens meanwhile.
    scratch_.clear();
    for (TweenData& d : pool_)
        if (d.alive && pred(d)) scratch_.push_back(d.id());
    const auto ids = scratch_;
    int killed = 0;
    for (TweenId id : ids) {
        if (!Get(id)) continue;
        Kill(id, complete);
        ++killed;
    }
    return killed;
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    if (!target) return 0;
    return KillWhere([target](const TweenData& d) { return d.targetKey == target; }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const TweenData& d) { return !d.inSequence; }, complete);
}

bool TweenManager::HasTweens(const Object* target) const {
    return target && std::any_of(pool_.begin(), pool_.end(),
                                 [target](const TweenData& d) { return d.alive && d.targetKey == target; });
}

void TweenManager::Adopt(TweenData& child) {
    child.inSequence = true;
    child.playing = false;
    dirty_ = true;
}

void TweenManager::OnObjectDestroyed(Object* obj) {
    // At teardown the tweens go with the manager: no OnKill into a half-destroyed game.
    if (aliveCount_ > 0 && !Engine::Get().shuttingDown()) KillTarget(obj, false);
}

void TweenManager::Reserve(int tweens, int sequences) {
    const size_t want = static_cast<size_t>(std::max(0, tweens) + std::max(0, sequences));
    active_.reserve(want);
    free_.reserve(want);
    dead_.reserve(want);
    scratch_.reserve(want);
    // Records made now and parked on the free list: later tweens reuse them.
    while (pool_.size() < want) {
        free_.push_back(static_cast<uint32_t>(pool_.size()));
        pool_.emplace_back();
    }
    // Lowest slots first, so a fresh pool fills in order.
    std::sort(free_.begin(), free_.end(), std::greater<uint32_t>());
}

void TweenManager::OnPostUpdate() {
    const Engine& engine = Engine::Get();
    const float scaled = engine.deltaTime(), unscaled = engine.unscaledDeltaTime();
    // Tweens made by callbacks during this pass start advancing next frame.
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        TweenData& d = pool_[active_[i]];
        if (!d.alive || !d.playing || d.complete || d.inSequence) continue;
        if (d.targetLost()) {
            Kill(d.id());
            continue;
        }
        player_.Goto(d, d.position + (d.unscaled ? unscaled : scaled), true);
    }
    Recycle();
}

void TweenManager::Recycle() {
    if (!dirty_) return;
    dirty_ = false;
    std::erase_if(active_, [this](uint32_t s) { return !pool_[s].alive || pool_[s].inSequence; });
    for (uint32_t slot : dead_) {
        pool_[slot] = TweenData{};
        free_.push_back(slot);
    }
    dead_.clear();
}

}  // namespace mv
