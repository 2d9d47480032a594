/*
 * Maps a share of time from 0 to 1 onto an easing curve, mostly by short formulas; the Out curves
 * for quad, cubic and back mirror their In forms.
 */
#include "engine/animation/Tween.h"

namespace engine {
namespace {

float InBack(float t) {
    // The curve first dips to about -0.1 near t = 0.42, then climbs to 1.
    constexpr float overshoot = 1.7F;
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// A fall and three rebounds, each a parabola a quarter as high as the one before.
float OutBounce(float t) {
    constexpr float firstFall = 1 / 2.75F;
    if (t < firstFall) return t * t / (firstFall * firstFall);
    // The rebounds cover 0.364 to 0.727, 0.727 to 0.909 and 0.909 to 1, and dip to 0.75, 0.9375
    // and about 0.984.
    float start = firstFall, length = firstFall, height = 0.25F;
    for (int rebound = 0; rebound < 2 && t > start + length; ++rebound) {
        start += length;
        length /= 2;
        height /= 4;
    }
    const float share = (t - start) / length;
    return 1 - 4 * height * share * (1 - share);
}

}  // namespace

float Eased(Ease ease, float t) {
    // Pins both ends, since OutElastic's formula misses 1 slightly at t = 1.
    if (t <= 0 || t >= 1) return Clamp01(t);
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * pi / 2);
        case Ease::OutSine: return std::sin(t * pi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * pi)) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5F ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(rest);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * pi * 20 / 3);
    }
    return t;
}

}  // namespace engine
