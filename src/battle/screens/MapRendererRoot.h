// MapRendererRoot - the stage map of the failed screen: a small 3D set out of
// the battle camera's view, filmed by its own camera into a render target
// that the map panel shows. One pedestal (DaizaRoot) per floor, cloned from
// daizaRootBase along the world right axis; the fallen figure stands on the
// floor where the run ended, the first enemy of every later floor on its own.
#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class AnimationController;
class Camera;
class Renderer;
class SceneObject;
class TextLabel;
}  // namespace platform

namespace kro::Battle {

class DaizaRoot : public platform::ClonedComponent<DaizaRoot, platform::Behaviour> {
public:
    platform::Renderer* daizaRenderer = nullptr;
    platform::Renderer* nextLineRenderer = nullptr;  // the line to the next pedestal
    platform::TextLabel* mapNumText = nullptr;       // the floor number, from 1

    void RemapReferences(const platform::CloneMap& map) override;
};

class MapRendererRoot : public platform::ClonedComponent<MapRendererRoot, platform::Behaviour> {
public:
    platform::Camera* mapRenderCamera = nullptr;
    platform::AnimationController* stickManDeadAnimator = nullptr;  // the fallen player
    platform::SceneObject* daizaList = nullptr;                     // parent of the pedestals
    DaizaRoot* daizaRootBase = nullptr;                             // the pedestal template inside the set

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::Battle
