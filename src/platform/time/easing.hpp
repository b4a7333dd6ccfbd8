#pragma once
#include <string>

namespace platform {

// An easing maps progress t in [0, 1] to eased progress (0 at 0, 1 at 1).
using Easing = double (*)(double t);

namespace easing {
double linear(double t);
double inQuad(double t);
double outQuad(double t);
double inOutQuad(double t);
double outInQuad(double t);
double inCubic(double t);
double outCubic(double t);
double inOutCubic(double t);
double inQuart(double t);
double outQuart(double t);
double inOutQuart(double t);
double inQuint(double t);
double outQuint(double t);
double inOutQuint(double t);
double inSine(double t);
double outSine(double t);
double inOutSine(double t);
double inExpo(double t);
double outExpo(double t);
double inOutExpo(double t);
double inCirc(double t);
double outCirc(double t);
double inOutCirc(double t);
double inBack(double t);
double outBack(double t);
double inOutBack(double t);
double inElastic(double t);
double outElastic(double t);
double inOutElastic(double t);
double inBounce(double t);
double outBounce(double t);
double inOutBounce(double t);
// 0 -> 1 -> 0 over the run (a pulse that ends where it started).
double continuousLoop(double t);
// By name ("outExpo", "inOutCirc", ...); linear for an unknown name.
Easing byName(const std::string& name);
}  // namespace easing

}  // namespace platform
