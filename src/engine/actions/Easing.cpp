/*
 * Bends the course of an action's time. One table pairs each easing with its content name and its
 * curve, and the row number is the value of the enumeration, so ease finds a row by index and
 * easingNamed turns a row back into a value. Both ends are settled in ease, so the curves only
 * shape what lies between.
 */
#include "engine/actions/Easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kElasticPeriod = 0.3f;
/// Overshoots by a tenth.
constexpr float kBackPull = 1.70158f;

float backIn(float t) {
    return t * t * ((kBackPull + 1) * t - kBackPull);
}

float elasticOut(float t) {
    return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / kElasticPeriod);
}

/// A fall and three bounces, each half as long as the flight before it.
float bounceOut(float t) {
    // The summits lie at 0, 1.5, 2.25 and 2.625, and the last flight lands at 2.75. For t = 0.5
    // the time is 1.375, past the first fall, so summit is 1.5, halfFlight 0.5 and the result 1 -
    // 0.25 + 0.015625 = 0.765625.
    float time = t * 2.75f;
    float summit = 0;
    float halfFlight = 1;
    while (time > summit + halfFlight && halfFlight > 0.2f) {
        summit += halfFlight * 1.5f;
        halfFlight /= 2;
    }
    time -= summit;
    return 1 - halfFlight * halfFlight + time * time;
}

struct EasingRow {
    std::string_view name;
    float (*curve)(float);
};

/// In the order of the enumeration.
constexpr std::array<EasingRow, 13> kEasings{{
    {"linear", [](float t) { return t; }},
    {"step", [](float) { return 0.0f; }},
    {"sineIn", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"sineOut", [](float t) { return std::sin(t * kPi / 2); }},
    {"sineInOut", [](float t) { return (1 - std::cos(t * kPi)) / 2; }},
    {"quadIn", [](float t) { return t * t; }},
    {"quadOut", [](float t) { return t * (2 - t); }},
    {"exponentialOut", [](float t) { return 1 - std::exp2(-10 * t); }},
    {"backIn", backIn},
    {"backOut", [](float t) { return 1 - backIn(1 - t); }},
    {"elasticIn", [](float t) { return 1 - elasticOut(1 - t); }},
    {"elasticOut", elasticOut},
    {"bounceOut", bounceOut},
}};

} // namespace

float ease(Easing easing, float fraction) {
    // Without this, exponentialOut would end at 1 - 1/1024 and step would never leave 0.
    if (fraction >= 1) {
        return 1;
    }
    return fraction > 0 ? kEasings[static_cast<std::size_t>(easing)].curve(fraction) : 0;
}

std::optional<Easing> easingNamed(std::string_view name) {
    for (std::size_t i = 0; i < kEasings.size(); ++i) {
        if (kEasings[i].name == name) {
            return static_cast<Easing>(i);
        }
    }
    return std::nullopt;
}

} // namespace engine
