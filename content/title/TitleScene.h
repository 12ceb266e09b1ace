// The title scene "TitleScene": camera, the hero with his case and gun, the
// upgrade box, the title panels, the gem display and the fade overlay.
#pragma once

#include "platform/core/Scene.h"

namespace kro::content::title {

void BuildTitleScene(platform::Scene& scene);
// Registers the builder under "TitleScene".
void RegisterTitleScene();

}  // namespace kro::content::title
