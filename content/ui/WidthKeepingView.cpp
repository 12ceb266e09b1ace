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
    constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0F;
    const float halfHeight = std::tan(referenceFieldOfView * 0.5F * kRadiansPerDegree);
    return 2.0F * std::atan(halfHeight * NarrowingOfTheScreen()) / kRadiansPerDegree;
}

float WidthKeepingDistanceScale() {
    return NarrowingOfTheScreen();
}

}  // namespace kro::content::ui
