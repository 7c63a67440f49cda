#pragma once
// How each tweenable value type packs into the vec4 the tween pool stores.
#include <cmath>
#include <glm/glm.hpp>

namespace mv {

template <class T>
struct TweenValue;

template <>
struct TweenValue<float> {
    static glm::vec4 Pack(float v) { return {v, 0.f, 0.f, 0.f}; }
    static float Unpack(const glm::vec4& v) { return v.x; }
};
template <>
struct TweenValue<int> {
    static glm::vec4 Pack(int v) { return {static_cast<float>(v), 0.f, 0.f, 0.f}; }
    // Rounded, so a counter shows every whole step and lands on its end value.
    static int Unpack(const glm::vec4& v) { return static_cast<int>(std::lround(v.x)); }
};
template <>
struct TweenValue<glm::vec2> {
    static glm::vec4 Pack(const glm::vec2& v) { return {v, 0.f, 0.f}; }
    static glm::vec2 Unpack(const glm::vec4& v) { return {v.x, v.y}; }
};
template <>
struct TweenValue<glm::vec3> {
    static glm::vec4 Pack(const glm::vec3& v) { return {v, 0.f}; }
    static glm::vec3 Unpack(const glm::vec4& v) { return {v.x, v.y, v.z}; }
};
template <>
struct TweenValue<glm::vec4> {
    static glm::vec4 Pack(const glm::vec4& v) { return v; }
    static glm::vec4 Unpack(const glm::vec4& v) { return v; }
};

}  // namespace mv
