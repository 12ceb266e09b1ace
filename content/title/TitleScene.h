// The title scene "TitleScene": camera, the hero with his case and gun, the
// upgrade box, the title panels, the upgrade shop with its camera close-up
// and blur backdrop, the gem display and the fade overlay.
#pragma once

#include "platform/core/Scene.h"

namespace kro::content::title {

void BuildTitleScene(platform::Scene& scene);
// Registers the builder under "TitleScene" and, once per process, the shop's
// icons as a finisher of the resource record (call before it is assembled).
void RegisterTitleScene();

}  // namespace kro::content::title
