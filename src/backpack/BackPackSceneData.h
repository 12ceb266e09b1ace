// BackPackSceneData - the backpack scene's settings inside ResourcesData: the
// easing curve of every eased move of the scene (input 0 ... 1) and the
// material appended to the tiles the tutorial asks for. Built by content,
// shared by the resource record, read-only while the game runs.
#pragma once

#include <memory>

#include "platform/animation/Curve.h"
#include "platform/render/Material.h"

namespace kro::BackPack {

class BackPackSceneData {
public:
    platform::Curve animationCurve = platform::Curve::EaseInOut();
    std::shared_ptr<platform::Material> tutorialPutEffect;
};

}  // namespace kro::BackPack
