/*
 * Simulates an effect on the CPU: a step moves and ages the live particles, drops the expired
 * ones, then emits new ones while the effect is playing. Play resets the cycle clock, the
 * fractional emission debt and the burst flag; Simulate advances these and hands whole counts to
 * Emit, which appends to the shared particle list. Stopping leaves that list alone, so the effect
 * counts as alive until it drains.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace mv {

void ParticleSystem::Awake() {
    static uint32_t seeds = 1;
    // Seeds follow the order in which systems wake, so two effects with equal settings look
    // different.
    rng_.seed(seeds++);
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    if (playing_) return;
    playing_ = true;
    time_ = 0.f;
    emitDebt_ = 0.f;
    burstDone_ = false;
}

void ParticleSystem::Stop() { playing_ = false; }
void ParticleSystem::Clear() { particles_.clear(); }

float ParticleSystem::Spread(float base, float range) {
    if (range <= 0.f) return base;
    return base + std::uniform_real_distribution<float>(-range, range)(rng_);
}

glm::vec3 ParticleSystem::RandomDirection() {
    // Uniform over the spherical cap of half angle coneAngle around +Y.
    std::uniform_real_distribution<float> u(0.f, 1.f);
    float cosMax = std::cos(glm::radians(std::clamp(coneAngle, 0.f, 180.f)));
    // c is the cosine of the angle to +Y, drawn evenly from cosMax to 1. Equal steps of cosine
    // cover equal areas of a sphere, so directions do not bunch at the pole.
    float c = 1.f - u(rng_) * (1.f - cosMax);
    float s = std::sqrt(std::max(0.f, 1.f - c * c));
    float phi = u(rng_) * glm::two_pi<float>();
    return {s * std::cos(phi), c, s * std::sin(phi)};
}

void ParticleSystem::Emit(int count) {
    const Transform& t = transform();
    glm::quat rot = t.rotation();
    glm::vec3 origin = t.position();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        glm::vec3 dir = rot * RandomDirection();
        Particle p;
        p.position = origin + dir * shapeRadius;
        p.velocity = dir * Spread(startSpeed, startSpeedRange);
        p.color = startColor;
        p.size = std::max(0.f, Spread(startSize, startSizeRange));
        p.age = 0.f;
        // The floor keeps age / lifetime in Simulate free of a division by zero.
        p.lifetime = std::max(0.01f, Spread(startLifetime, startLifetimeRange));
        particles_.push_back(p);
    }
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Simulate(float dt) {
    glm::vec3 g(0.f, -9.81f * gravityModifier, 0.f);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += g * dt;
        p.position += p.velocity * dt;
        p.color = glm::mix(startColor, endColor, std::clamp(p.age / p.lifetime, 0.f, 1.f));
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    if (!playing_) return;
    if (!burstDone_) {
        Emit(burstCount);
        burstDone_ = true;
    }
    emitDebt_ += rateOverTime * dt;
    // The fraction is carried over: at rate 10 and dt 0.016 the debt grows by 0.16, so the seventh
    // step reaches 1.12, emits one particle and keeps 0.12.
    int n = static_cast<int>(emitDebt_);
    emitDebt_ -= n;
    Emit(n);
    time_ += dt;
    if (time_ < duration) return;
    if (looping) {
        // Keeps the overshoot, so 1.02 s into a 1 s cycle restarts at 0.02; the lower bound avoids
        // fmod by zero.
        time_ = std::fmod(time_, std::max(duration, 1e-3f));
        burstDone_ = false;
    } else {
        playing_ = false;
    }
}

}  // namespace mv
