#include "content/ui/WidthKeepingView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/Screen.h"

namespace kro::content::ui {
namespace {

float NarrowingOfTheScreen() {
    const float aspect = static_cast<float>(platform::Screen::Width()) /
                         static_cast<float>(std::max(1, platform::Screen::Height()));
    return std::max(1.0F, kReferenceAspect / aspect);
}

}  // namespace

float WidthKeepingFieldOfView(float referenceFieldOfView) {
    const float narrowing = NarrowingOfTheScreen();
    // Exactly as framed, not as the round trip through the tangent rounds it: the headless runs on the
    // reference screen repeat what they did before.
    if (narrowing == 1.0F) return referenceFieldOfView;
    constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0F;
    const float halfHeight = std::tan(referenceFieldOfView * 0.5F * kRadiansPerDegree);
    return 2.0F * std::atan(halfHeight * narrowing) / kRadiansPerDegree;
}

float WidthKeepingDistanceScale() {
    return NarrowingOfTheScreen();
}

}  // namespace kro::content::ui
