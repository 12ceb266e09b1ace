// Canvases - the battle scene's canvas holder, a behaviour on the scene's UI
// root. The master system hands each canvas to the systems that declare its
// class; `gameCanvasList` are the in-play canvases hidden when the floor ends.
// All pointers are objects of the same scene (set by the scene builder).
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"

namespace platform {
class SceneObject;
}  // namespace platform

namespace kro::Common {
class CurrencyUI;
}  // namespace kro::Common

namespace kro::Battle {

using kro::Common::CurrencyUI;  // the currency counters' canvas is the shared one
class ClearCanvas;
class DamageTextUI;
class FailedCanvas;
class FloorClearCanvas;
class HitPointBarUI;
class PlayerExperienceUI;
class PlayerStatusUI;
class ProgressUI;
class SpawnEffectUI;
class TutorialUI;
class WindowEffectCanvas;

class Canvases : public platform::ClonedComponent<Canvases, platform::Behaviour> {
public:
    WindowEffectCanvas* windowEffectCanvas = nullptr;  // dark backdrop behind end-of-floor canvases
    FloorClearCanvas* floorClearCanvas = nullptr;
    FailedCanvas* failedCanvas = nullptr;
    ClearCanvas* clearCanvas = nullptr;
    std::vector<platform::SceneObject*> gameCanvasList;
    CurrencyUI* currencyUI = nullptr;
    SpawnEffectUI* spawnEffectUI = nullptr;
    PlayerExperienceUI* playerExperienceUI = nullptr;
    ProgressUI* progressUI = nullptr;
    PlayerStatusUI* playerStatusUI = nullptr;
    DamageTextUI* damageTextUI = nullptr;
    HitPointBarUI* playerHPUI = nullptr;
    TutorialUI* tutorialUI = nullptr;

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::Battle
