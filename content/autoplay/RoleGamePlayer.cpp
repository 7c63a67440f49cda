#include "content/autoplay/RoleGamePlayer.h"

#include <algorithm>
#include <cmath>

namespace moonvale {
namespace {
using nlohmann::json;
using Commands = std::vector<std::string>;

constexpr float kFingerY = 1500.f;  // low on the screen, clear of every button
std::string At(float x, float y) {
    return std::to_string(static_cast<int>(std::lround(x))) + " " + std::to_string(static_cast<int>(std::lround(y)));
}
}  // namespace

Commands RoleGamePlayer::Next(const json& minigame, bool win) {
    if (!minigame.is_object()) return {};
    if (minigame.contains("bodyguard")) return Orchard(minigame["bodyguard"], win);
    if (minigame.contains("hunter")) return Chase(minigame["hunter"], win);
    if (minigame.contains("seer")) return Search(minigame["seer"], win);
    if (minigame.contains("lycan")) return Cards(minigame["lycan"], win);
    return {};
}

Commands RoleGamePlayer::Orchard(const json& game, bool win) {
    if (!win || !game.value("playing", false)) {
        if (!pressed_) return {};
        pressed_ = false;
        return {"release " + At(fingerX_, kFingerY)};
    }
    // Under the lowest fruit; the drag's speed follows the distance still to go.
    const float catcher = game.value("catcherX", 0.f);
    float target = catcher, lowest = 1e9f;
    for (const json& f : game["fruit"])
        if (f[1].get<float>() < lowest) {
            lowest = f[1].get<float>();
            target = f[0].get<float>();
        }
    if (!pressed_) {
        pressed_ = true;
        fingerX_ = 540.f;
        return {"press " + At(fingerX_, kFingerY), "frames 1"};
    }
    const float step = std::clamp((target - catcher) * 14.f, -30.f, 30.f);
    const float next = fingerX_ + step;
    if (next < 60.f || next > 1020.f) {  // out of room: take hold again in the middle
        pressed_ = false;
        return {"release " + At(fingerX_, kFingerY), "frames 1"};
    }
    fingerX_ = next;
    return {"move " + At(fingerX_, kFingerY), "frames 1"};
}

Commands RoleGamePlayer::Chase(const json& game, bool win) {
    // The run starts at the first touch it takes (a touch during the intro is
    // lost): touch until it runs, to lose as to win.
    if (!game.value("started", false))
        return {"press " + At(540.f, kFingerY), "frames 1", "release " + At(540.f, kFingerY), "frames 1"};
    if (!win || game.value("caught", false) || game.value("escaped", false)) return {};
    const float hx = game.value("hunterX", 0.f), hz = game.value("hunterZ", 0.f);
    float target = game.value("wolfX", hx);
    // A crate or spikes just ahead in the hunter's way: go round on the wolf's side.
    bool dodging = false;
    for (const json& p : game["props"]) {
        const float dz = p.value("z", 0.f) - hz, px = p.value("x", 0.f);
        if (p.value("kind", "") == "pad" || dz < 0.5f || dz > 9.f || std::fabs(px - hx) > 1.8f) continue;
        target = px + (target >= px ? 2.6f : -2.6f);
        dodging = true;
        break;
    }
    // Otherwise a pad ahead within reach is worth the detour.
    if (!dodging)
        for (const json& p : game["props"]) {
            const float dz = p.value("z", 0.f) - hz, px = p.value("x", 0.f);
            if (p.value("kind", "") == "pad" && dz > 2.f && dz < 10.f && std::fabs(px - hx) < 4.f) {
                target = px;
                break;
            }
        }
    const float dx = target - hx;
    if (std::fabs(dx) < 0.5f) return {"frames 4"};
    // One swipe: its length grows with the distance (the steering builds up slowly).
    const int frames = std::clamp(static_cast<int>(std::sqrt(std::fabs(dx) / 0.0035f)), 4, 36);
    const float dir = dx > 0.f ? 1.f : -1.f;
    float x = dir > 0.f ? 120.f : 960.f;
    Commands out{"press " + At(x, kFingerY), "frames 1"};
    for (int i = 0; i < frames; ++i) {
        x += dir * 24.f;
        out.push_back("move " + At(x, kFingerY));
        out.push_back("frames 1");
    }
    out.push_back("release " + At(x, kFingerY));
    out.push_back("frames 1");
    return out;
}

Commands RoleGamePlayer::Search(const json& game, bool win) {
    if (!win) return {};
    const int set = game.value("set", 0);
    const json& items = game["items"];
    for (const json& wanted : game["strip"]) {
        if (wanted.is_null()) continue;
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i] == wanted)
                return {"tap PictureFind" + std::to_string(set) + "/Picture/Item" + std::to_string(i), "frames 15"};
    }
    return {};
}

Commands RoleGamePlayer::Cards(const json& game, bool win) {
    if (!win || game.value("layout", -1) < 0 || game.value("result", false)) return {};
    if (game["layout"].get<int>() != layout_) {
        const int layout = game["layout"].get<int>();
        Reset();
        layout_ = layout;
        total_ = game.value("cards", 0);
    }
    const json& up = game["faceUp"];
    const json& faces = game["faces"];
    for (size_t i = 0; i < up.size(); ++i) seen_[up[i].get<int>()] = faces[i].get<int>();
    if (up.size() == 2) {
        if (faces[0] == faces[1]) matched_.insert({up[0].get<int>(), up[1].get<int>()});
        return {"frames 6"};  // the check takes half a second
    }
    auto open = [this](int id) { return matched_.count(id) == 0; };
    auto tap = [this](int id) {
        return Commands{"tap CardLayout" + std::to_string(layout_) + "/Token" + std::to_string(id), "frames 2"};
    };
    auto unknown = [&](int except) {
        for (int id = 0; id < total_; ++id)
            if (id != except && open(id) && !seen_.count(id)) return id;
        return -1;
    };
    if (up.size() == 1) {
        const int first = up[0].get<int>(), face = faces[0].get<int>();
        for (auto [id, f] : seen_)
            if (id != first && f == face && open(id)) return tap(id);
        const int next = unknown(first);
        return next >= 0 ? tap(next) : Commands{"frames 6"};
    }
    // Nothing up: a pair already known, else a card not seen yet.
    for (auto [a, fa] : seen_)
        for (auto [b, fb] : seen_)
            if (a < b && fa == fb && open(a) && open(b)) return tap(a);
    const int next = unknown(-1);
    return next >= 0 ? tap(next) : Commands{"frames 6"};
}

}  // namespace moonvale
