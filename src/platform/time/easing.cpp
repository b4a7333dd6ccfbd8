/*
 * Turns plain progress into eased progress, one pure function per curve, and looks a curve up by
 * its name. The in curves start slowly and the out curves end slowly; the combined ones rescale t
 * so that each half of the run covers half of the range and both halves meet at 0.5. Few of them
 * clamp t, so callers keep it within 0 and 1. The results may still leave that range, as the back
 * and elastic curves do on purpose.
 */
#include "platform/time/easing.hpp"

#include <cmath>
#include <map>

namespace platform::easing {
namespace {
constexpr double kBack = 1.70158;
}

double linear(double t) {
    return t;
}
double inQuad(double t) {
    return t * t;
}
double outQuad(double t) {
    return t * (2 - t);
}
double inOutQuad(double t) {
    return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
}
double outInQuad(double t) {
    return t < 0.5 ? outQuad(2 * t) / 2 : 0.5 + inQuad(2 * t - 1) / 2;
}
double inCubic(double t) {
    return t * t * t;
}
double outCubic(double t) {
    // u runs from -1 to 0. An odd power keeps its minus sign and is added to 1; the even power in
    // outQuart loses it and has to be subtracted.
    double u = t - 1;
    return u * u * u + 1;
}
double inOutCubic(double t) {
    return t < 0.5 ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
}
double inQuart(double t) {
    return t * t * t * t;
}
double outQuart(double t) {
    double u = t - 1;
    return 1 - u * u * u * u;
}
double inOutQuart(double t) {
    if (t < 0.5) return 8 * t * t * t * t;
    double u = t - 1;
    return 1 - 8 * u * u * u * u;
}
double inQuint(double t) {
    return t * t * t * t * t;
}
double outQuint(double t) {
    double u = t - 1;
    return 1 + u * u * u * u * u;
}
double inOutQuint(double t) {
    // The factor 16 brings t = 0.5 to 16 / 32 = 0.5, where the second half takes over.
    if (t < 0.5) return 16 * t * t * t * t * t;
    double u = t - 1;
    return 1 + 16 * u * u * u * u * u;
}
double inSine(double t) {
    return 1 - std::cos(t * M_PI / 2);
}
double outSine(double t) {
    return std::sin(t * M_PI / 2);
}
double inOutSine(double t) {
    return -(std::cos(M_PI * t) - 1) / 2;
}
double inExpo(double t) {
    // The power is still 2^-10, about 0.001, at t = 0, so the exact 0 has to be returned
    // separately.
    return t <= 0 ? 0 : std::pow(2, 10 * (t - 1));
}
double outExpo(double t) {
    return t >= 1 ? 1 : 1 - std::pow(2, -10 * t);
}
double inOutExpo(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
}
double inCirc(double t) {
    // The max keeps the square root off negative numbers when t lies outside 0 to 1.
    return 1 - std::sqrt(std::max(0.0, 1 - t * t));
}
double outCirc(double t) {
    return std::sqrt(std::max(0.0, 1 - (t - 1) * (t - 1)));
}
double inOutCirc(double t) {
    return t < 0.5 ? (1 - std::sqrt(std::max(0.0, 1 - 4 * t * t))) / 2
                   : (std::sqrt(std::max(0.0, 1 - (-2 * t + 2) * (-2 * t + 2))) + 1) / 2;
}
double inBack(double t) {
    // Goes below 0 before it rises: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
    return t * t * ((kBack + 1) * t - kBack);
}
double outBack(double t) {
    double u = t - 1;
    return u * u * ((kBack + 1) * u + kBack) + 1;
}
double inOutBack(double t) {
    double s = kBack * 1.525;
    if (t < 0.5) return (4 * t * t * ((s + 1) * 2 * t - s)) / 2;
    double u = 2 * t - 2;
    return (u * u * ((s + 1) * u + s) + 2) / 2;
}
double inElastic(double t) {
    // The ends are returned directly because the formula leaves a remainder, about -0.0005 at t =
    // 0.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * (2 * M_PI) / 3);
}
double outElastic(double t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * (2 * M_PI) / 3) + 1;
}
double inOutElastic(double t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    double c = (2 * M_PI) / 4.5;
    return t < 0.5 ? -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * c)) / 2
                   : (std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * c)) / 2 + 1;
}
// Four parabolas, each shifted to its own centre and raised so that neighbours meet at 1. For t =
// 0.5 the second applies: t becomes about -0.045, and 0.0156 + 0.75 gives about 0.766.
double outBounce(double t) {
    const double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}
double inBounce(double t) {
    // Mirrors outBounce in both time and value, so t = 0.5 gives 1 - 0.766, about 0.234.
    return 1 - outBounce(1 - t);
}
double inOutBounce(double t) {
    return t < 0.5 ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
}
double continuousLoop(double t) {
    return t < 0.5 ? 2 * t : 2 - 2 * t;
}

Easing byName(const std::string& name) {
    // Built once, on the first call. A new curve must be entered here too, or its name quietly
    // resolves to linear.
    static const std::map<std::string, Easing> table = {
        {"linear", linear},
        {"inQuad", inQuad},
        {"outQuad", outQuad},
        {"inOutQuad", inOutQuad},
        {"outInQuad", outInQuad},
        {"inCubic", inCubic},
        {"outCubic", outCubic},
        {"inOutCubic", inOutCubic},
        {"inQuart", inQuart},
        {"outQuart", outQuart},
        {"inOutQuart", inOutQuart},
        {"inQuint", inQuint},
        {"outQuint", outQuint},
        {"inOutQuint", inOutQuint},
        {"inSine", inSine},
        {"outSine", outSine},
        {"inOutSine", inOutSine},
        {"inExpo", inExpo},
        {"outExpo", outExpo},
        {"inOutExpo", inOutExpo},
        {"inCirc", inCirc},
        {"outCirc", outCirc},
        {"inOutCirc", inOutCirc},
        {"inBack", inBack},
        {"outBack", outBack},
        {"inOutBack", inOutBack},
        {"inElastic", inElastic},
        {"outElastic", outElastic},
        {"inOutElastic", inOutElastic},
        {"inBounce", inBounce},
        {"outBounce", outBounce},
        {"inOutBounce", inOutBounce},
        {"continuousLoop", continuousLoop},
    };
    auto it = table.find(name);
    return it == table.end() ? linear : it->second;
}

}  // namespace platform::easing
