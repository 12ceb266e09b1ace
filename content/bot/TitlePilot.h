// TitlePilot - the bot at the title screen. Once the screen is up it spends
// gems: when the player can afford an upgrade it opens the shop with the
// upgrade button, buys the cheapest affordable upgrade with its row's button
// (the first in resource order among equal prices), closes the shop, and
// then presses START - one purchase per title visit, so every run between
// gets a little stronger. A first start or a resumed run needs no touch at all.
// Reports "title: bought <name> level <n> for <price> gems" for a purchase.
#pragma once

#include "content/bot/Pilot.h"

namespace kro::Common {
class PermanentUpgradeType;
}
namespace kro::Title {
class PermanentUpgradeUI;
class TitleUI;
}  // namespace kro::Title

namespace kro::bot {

class TitlePilot : public Pilot {
public:
    void OnSceneEntered(PilotContext& context) override;
    void OnFrame(PilotContext& context, float deltaTime) override;

private:
    enum class Step { Title = 0, ShopOpening = 1, Buying = 2, ShopClosing = 3, Started = 4 };

    // One action per frame at most, and only once the previous touch is done.
    void Act(PilotContext& context);
    void PressStart(PilotContext& context, const kro::Title::TitleUI& ui);
    void CloseShop(PilotContext& context, const kro::Title::PermanentUpgradeUI& shop);

    Step step = Step::Title;
    const Common::PermanentUpgradeType* wanted = nullptr;
    int levelBefore = 0;
    int price = 0;
    int framesWaited = 0;
};

void RegisterTitlePilot();

}  // namespace kro::bot
