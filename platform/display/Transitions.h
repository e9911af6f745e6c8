#pragma once
#include <functional>
#include <string>

namespace plat {

// Maps progress in [0, 1] to eased progress (0 -> 0, 1 -> 1; may overshoot in between).
using Transition = std::function<double(double)>;

namespace transitions {
double linear(double t);
double easeIn(double t);
double easeOut(double t);
double easeInOut(double t);
double easeOutIn(double t);
double easeInBack(double t);
double easeOutBack(double t);
double easeOutElastic(double t);
double easeInBounce(double t);
double easeOutBounce(double t);
// By name ("linear", "easeIn", "easeOut", "easeInOut", "easeOutIn", "easeInBack", "easeOutBack",
// "easeOutElastic", "easeInBounce", "easeOutBounce"); unknown names give linear.
Transition byName(const std::string& name);
}  // namespace transitions

}  // namespace plat
