// Which field of the scene's Canvases holds each canvas class: the master
// system hands a system that declares ISystemUseUI<...> the canvases of
// exactly these classes, in the order it declares them.
#pragma once

#include "battle/ui/Canvases.h"
#include "framework/battle/ISystemUseUI.h"

namespace kro::Battle {

template <>
struct CanvasField<DamageTextUI> {
    static DamageTextUI* Get(Canvases& canvases) { return canvases.damageTextUI; }
};
template <>
struct CanvasField<HitPointBarUI> {
    static HitPointBarUI* Get(Canvases& canvases) { return canvases.playerHPUI; }
};
template <>
struct CanvasField<ProgressUI> {
    static ProgressUI* Get(Canvases& canvases) { return canvases.progressUI; }
};
template <>
struct CanvasField<PlayerStatusUI> {
    static PlayerStatusUI* Get(Canvases& canvases) { return canvases.playerStatusUI; }
};
template <>
struct CanvasField<CurrencyUI> {
    static CurrencyUI* Get(Canvases& canvases) { return canvases.currencyUI; }
};
template <>
struct CanvasField<PlayerExperienceUI> {
    static PlayerExperienceUI* Get(Canvases& canvases) { return canvases.playerExperienceUI; }
};
template <>
struct CanvasField<SpawnEffectUI> {
    static SpawnEffectUI* Get(Canvases& canvases) { return canvases.spawnEffectUI; }
};
template <>
struct CanvasField<TutorialUI> {
    static TutorialUI* Get(Canvases& canvases) { return canvases.tutorialUI; }
};
template <>
struct CanvasField<ClearCanvas> {
    static ClearCanvas* Get(Canvases& canvases) { return canvases.clearCanvas; }
};
template <>
struct CanvasField<FailedCanvas> {
    static FailedCanvas* Get(Canvases& canvases) { return canvases.failedCanvas; }
};

}  // namespace kro::Battle
