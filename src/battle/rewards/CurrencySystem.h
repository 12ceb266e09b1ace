// CurrencySystem - the floor's money and gem amounts and their counters.
//
// Before the first frame the run's money and gem (save run data) become the
// floor's currencies in GameStat, each paired with its display on the
// currency canvas; the lasting gem total is shown too (it does not change in
// battle). onGetCurrency adds, clamped to 0 ... maxGet; onConsumeCurrency
// spends only what is affordable. Both announce onChangeCurrencyAmount.
// Every frame each display counts toward its amount (one second per change).
// The currency system is the first listener of onGetCurrency (list order);
// the result counter listens after it.
#pragma once

#include <utility>
#include <vector>

#include "battle/ui/CanvasFields.h"
#include "framework/SystemPhases.h"
#include "framework/battle/AGameSystem.h"

namespace kro::Common {
class Currency;
class CurrencyContent;
class CurrencyType;
}  // namespace kro::Common

namespace kro::Battle {

class CurrencySystem : public AGameSystem, public Tessel::IUpdateSystem, public ISystemUseUI<CurrencyUI> {
public:
    void SetupEvents() override;
    void SystemSetupBeforeStart() override;
    void OnUpdate(float deltaTime) override;

    void GetCurrency(kro::Common::Currency& currency, int getAmount);
    [[nodiscard]] bool ConsumeCurrency(kro::Common::Currency& currency, int consumeAmount);

private:
    void LoadRunAmount(const kro::Common::CurrencyType* type, int amount);

    std::vector<std::pair<kro::Common::Currency*, kro::Common::CurrencyContent*>> contents;
};

}  // namespace kro::Battle
