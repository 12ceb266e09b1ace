// BackPackOverlay - the screen-space parts of the backpack scene: the game
// overlay (money, unlock counter, field number, next and reroll buttons, one
// price panel per shop slot), the tutorial overlay (finger, arrows, mask) and
// the fade layer, each on its own canvas. Laid out in reference pixels
// (1080 x 1920) and scaled to the screen.
#pragma once

#include <vector>

#include "backpack/shop/ShopContentUI.h"
#include "backpack/tutorial/TutorialUI.h"
#include "backpack/ui/GamePlayUI.h"
#include "framework/startup/FadeLayer.h"
#include "platform/core/Scene.h"

namespace kro::content::backpack {

struct BackPackOverlay {
    BackPack::GamePlayUI* gamePlayUI = nullptr;
    std::vector<BackPack::ShopContentUI*> pricePanels;
    BackPack::TutorialUI* tutorialUI = nullptr;
    Tessel::FadeLayer* fadeLayer = nullptr;
};

BackPackOverlay BuildBackPackOverlay(platform::Scene& scene, int shopSlots);

}  // namespace kro::content::backpack
