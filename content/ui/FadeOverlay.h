// The full-screen fade overlay every scene has: a black image over
// everything, driven by a FadeLayer through its canvas group.
#pragma once

#include "framework/startup/FadeLayer.h"
#include "platform/core/Scene.h"

namespace kro::content::ui {

// Sorting order above every other canvas of a scene.
inline constexpr int kFadeSortingOrder = 1000;

Tessel::FadeLayer& BuildFadeOverlay(platform::Scene& scene);

}  // namespace kro::content::ui
