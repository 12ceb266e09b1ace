// TitlePilot - the bot at the title screen: once the screen is up, it presses
// the start button; a first start or a resumed run needs no touch at all.
#pragma once

#include "content/bot/Pilot.h"

namespace kro::bot {

class TitlePilot : public Pilot {
public:
    void OnSceneEntered(PilotContext& context) override;
    void OnFrame(PilotContext& context, float deltaTime) override;

private:
    bool pressedStart = false;
};

void RegisterTitlePilot();

}  // namespace kro::bot
