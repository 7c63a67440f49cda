#pragma once
// The tween pool and its place in the frame: after Update and routines, every
// playing tween advances by the frame's scaled (or unscaled) time.
//
// Tweens live in a pool of records reused through a free list; handles are
// slot + serial. A killed tween reads invalid at once; its slot is recycled at
// the end of the tween phase, so callbacks may kill or create tweens freely.
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenData.h"
#include "engine/tween/TweenPlayer.h"

namespace mv {

class TweenManager : public EngineModule {
public:
    TweenManager();
    int order() const override { return 200; }
    void OnPostUpdate() override;
    void OnObjectDestroyed(Object* obj) override;

    // The engine's manager, or null when there is no engine or no tween was made yet.
    static TweenManager* Current();
    // The record behind a handle, or null when the handle is invalid.
    static TweenData* Find(TweenId id);

    TweenId Create(TweenKind kind, Object* target);
    TweenData* Get(TweenId id);
    TweenPlayer& player() { return player_; }

    // Kills at once (first completing it when asked); fires OnKill.
    void Kill(TweenId id, bool complete = false);
    int KillTarget(const Object* target, bool complete = false);
    int KillAll(bool complete = false);
    bool HasTweens(const Object* target) const;
    // Stops a tween being advanced on its own (it now plays inside a sequence).
    void Adopt(TweenData& child);

    // Pre-reserves room for this many tweens and sequences; the pool still grows past it.
    void Reserve(int tweens, int sequences);
    int activeCount() const { return aliveCount_; }

private:
    void Recycle();
    template <class Pred>
    int KillWhere(Pred pred, bool complete);

    std::deque<TweenData> pool_;    // a deque: records keep their address as it grows
    std::vector<uint32_t> active_;  // top-level tweens, in creation order
    std::vector<uint32_t> free_, dead_;
    std::vector<TweenId> scratch_;
    TweenPlayer player_;
    int aliveCount_ = 0;
    bool dirty_ = false;
};

}  // namespace mv
