// SkinnedStripDemo - a small skinned character for the vertex-animation
// bakers (kro bake): an upright strip two units tall and 0.2 wide, skinned
// to two bones, with two clips.
//
// Tree: the template root (animated object) > "Root" bone at the origin >
// "Tip" bone one unit up; "Strip" holds the skinned mesh renderer. The strip
// has rows of two vertices every 0.25 units from y = 0 to 2 (18 vertices,
// facing -z); rows below y = 1 follow Root, rows above follow Tip, the row
// at y = 1 half each. Clips: "Bend" (1.0 s) turns Tip from upright to 90
// degrees about z; "Wave" (0.8 s) sways Root -30, +30, -30 degrees about z.
// Two templates: kSkinnedStripTemplate plays them through an animation
// controller (states named like the clips), kSkinnedStripLegacyTemplate
// through a clip player.
#pragma once

#include <memory>
#include <string>

#include "platform/animation/AnimationClip.h"
#include "platform/core/SceneObject.h"

namespace kro::content::rendering {

inline constexpr const char* kSkinnedStripTemplate = "SkinnedStripDemo";
inline constexpr const char* kSkinnedStripLegacyTemplate = "SkinnedStripDemoLegacy";

[[nodiscard]] std::shared_ptr<const platform::AnimationClip> StripBendClip();
[[nodiscard]] std::shared_ptr<const platform::AnimationClip> StripWaveClip();

// A detached strip tree named name, played by a clip player when legacyPlayer, else by a controller.
[[nodiscard]] std::unique_ptr<platform::SceneObject> BuildSkinnedStrip(std::string name, bool legacyPlayer);

// Adds both templates to the template library (later calls do nothing).
void InstallSkinnedDemoTemplates();

}  // namespace kro::content::rendering
