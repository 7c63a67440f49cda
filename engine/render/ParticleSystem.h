#pragma once
// A particle effect (splashes, thunder sparks, water, emojis, confetti),
// simulated on the CPU in Update so it behaves the same headless; the renderer
// draws the live particles as camera-facing quads with the particle material.
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace mv {

struct Particle {
    glm::vec3 position;  // world space
    glm::vec3 velocity;
    glm::vec4 color;
    float size;
    float age, lifetime;
};

class ParticleSystem : public Component {
public:
    // Main module.
    float duration = 1.f;  // seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;
    int maxParticles = 500;
    glm::vec4 startColor{1.f};
    glm::vec4 endColor{1.f, 1.f, 1.f, 0.f};  // colour over life: start -> end (fade out by default)
    float startSize = 0.2f, startSizeRange = 0.f;  // size +- range
    float startSpeed = 2.f, startSpeedRange = 0.f;
    float startLifetime = 1.f, startLifetimeRange = 0.f;
    float gravityModifier = 0.f;  // times 9.81 m/s^2 downwards
    // Emission: rateOverTime per second over the cycle, plus a burst at its start.
    float rateOverTime = 10.f;
    int burstCount = 0;
    // Shape: a cone around the object's +Y (the "up" of the emitter), of this half angle.
    float coneAngle = 25.f;  // degrees; 180 emits in every direction
    float shapeRadius = 0.f;
    std::shared_ptr<Material> material;  // Particle shader; null: plain white quads

    void Play();
    void Stop();   // stops emitting; live particles finish their life
    void Clear();  // removes every live particle
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    float time() const { return time_; }

    void Awake() override;
    void Update() override;
    // Advances the simulation by dt seconds (Update calls it with the frame's dt).
    void Simulate(float dt);

private:
    float Spread(float base, float range);
    glm::vec3 RandomDirection();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool burstDone_ = false;
    float time_ = 0.f, emitDebt_ = 0.f;
    // Its own generator: visual effects must not shift the game's random sequence.
    std::minstd_rand rng_{0x5eed};
};

}  // namespace mv
