// CurrencyUIManager - the title's display of the lasting gem total. It
// starts at the saved total and, when the total changes (gems spent in the
// upgrade shop), counts toward it like every currency display.
#pragma once

#include "framework/SystemPhases.h"
#include "title/ATitleManager.h"

namespace kro::Common {
class CurrencyContent;
}

namespace kro::Title {

class CurrencyUIManager : public ATitleManager, public Tessel::IUpdateSystem {
public:
    [[nodiscard]] platform::Sequence Setup() override;
    void OnUpdate(float deltaTime) override;

private:
    Common::CurrencyContent* gemContent = nullptr;
};

}  // namespace kro::Title
