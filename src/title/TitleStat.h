// TitleStat - the title scene's shared references and values, set in the
// scene and read by the title's managers.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "title/UpgradeWording.h"

namespace platform {
class AnimationController;
class Curve;
class Renderer;
class Transform;
}  // namespace platform

namespace kro::Common {
class CurrencyType;
class CurrencyUI;
}  // namespace kro::Common

namespace kro::Title {

class PermanentUpgradeUI;
class TitleUI;

class TitleStat : public platform::ClonedComponent<TitleStat, platform::Behaviour> {
public:
    Common::CurrencyUI* currencyUI = nullptr;
    const Common::CurrencyType* currecy_gem = nullptr;
    platform::AnimationController* upgradeBoxAnimator = nullptr;  // bool parameter "isOpen"
    PermanentUpgradeUI* permanentUpgradeUI = nullptr;
    platform::Transform* upgradeCameraPos = nullptr;
    const platform::Curve* easeIn = nullptr;
    const platform::Curve* easeOut = nullptr;
    platform::Renderer* blurImage = nullptr;
    TitleUI* titleUI = nullptr;
    platform::Vec3 cameraInitPos{0, 0, 0};
    platform::Quat cameraInitRot{1, 0, 0, 0};
    platform::Renderer* humanRenderer = nullptr;
    std::vector<UpgradeWording> upgradeWordings;  // the shop's names and effect lines

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::Title
