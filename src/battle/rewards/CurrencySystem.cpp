/*
 * Holds the rules for changing a currency and keeps its display following. Amounts live in
 * GameStat; the events reach GetCurrency and ConsumeCurrency, which write the amount and announce
 * it. The displays do not listen to that announcement: contents pairs each one with a pointer to
 * its currency, and OnUpdate reads the amount through it. Those pointers need the currencies to
 * stay in place after setup.
 */
#include "battle/rewards/CurrencySystem.h"

#include <algorithm>
#include <cstdint>

#include "battle/BattleResources.h"
#include "battle/BattleResourcesAccess.h"
#include "battle/GameStat.h"
#include "data/currency/CurrencyContent.h"
#include "data/currency/CurrencyUI.h"
#include "data/save/SaveData.h"
#include "framework/battle/GameEvent.h"

namespace kro::Battle {
namespace {

// The sum in 64 bits: a gain near the cap must clamp, not wrap.
int Clamped(const kro::Common::Currency& currency, std::int64_t amount) {
    // With maxGet 100, 95 + 10 stops at 100, and a negative sum stops at 0. The clamp needs a
    // maxGet of at least 0.
    return static_cast<int>(std::clamp<std::int64_t>(amount, 0, currency.maxGet));
}

}  // namespace

void CurrencySystem::SetupEvents() {
    gameEvent->onGetCurrency.Assign(
        [this](kro::Common::Currency& currency, int amount) { GetCurrency(currency, amount); });
    // The caller gets the bool back and learns from it whether the price was paid.
    gameEvent->onConsumeCurrency = [this](kro::Common::Currency& currency, int amount) {
        return ConsumeCurrency(currency, amount);
    };
}

void CurrencySystem::SystemSetupBeforeStart() {
    const BattleResources& resources = Resources();
    const kro::Common::SaveData& save = SaveDataOf();
    // Both amounts are stored before the loop below, which pairs displays only with currencies
    // already in the table.
    LoadRunAmount(resources.currencyType_Money, save.mainGame.money);
    LoadRunAmount(resources.currencyTYpe_Gem, save.mainGame.gem);
    // Cleared before the canvas test, so no pairs of an earlier setup remain when there is no
    // canvas.
    contents.clear();
    if (canvas1 == nullptr) return;
    for (int i = 0; i < gameStat->currencies.Count(); ++i) {
        const auto element = gameStat->currencies.GetFromIndex(i);
        kro::Common::CurrencyContent* content = canvas1->Find(element->key);
        // A currency without a display still counts; it is just not shown.
        if (content == nullptr) continue;
        content->ShowAt(element->value.currentAmount);
        contents.emplace_back(&element->value, content);
    }
    if (canvas1->outGameGemUI != nullptr) canvas1->outGameGemUI->ShowAt(save.gem);
}

void CurrencySystem::LoadRunAmount(const kro::Common::CurrencyType* type, int amount) {
    // When the type is already in the table, only its amount is replaced and its maxGet stays.
    if (!gameStat->currencies.Add(type, kro::Common::Currency(amount))) {
        gameStat->currencies.GetElement(type)->value.currentAmount = amount;
    }
}

// The change is announced even when the clamp leaves the amount as it was.
void CurrencySystem::GetCurrency(kro::Common::Currency& currency, int getAmount) {
    currency.currentAmount = Clamped(currency, std::int64_t{currency.currentAmount} + getAmount);
    gameEvent->onChangeCurrencyAmount.Raise(currency);
}

bool CurrencySystem::ConsumeCurrency(kro::Common::Currency& currency, int consumeAmount) {
    // Holding 30, a price of 50 returns false with no change and no event; a price of 30 is paid
    // and leaves 0.
    if (currency.currentAmount < consumeAmount) return false;
    currency.currentAmount = Clamped(currency, std::int64_t{currency.currentAmount} - consumeAmount);
    gameEvent->onChangeCurrencyAmount.Raise(currency);
    return true;
}

void CurrencySystem::OnUpdate(float deltaTime) {
    for (auto& [currency, content] : contents) content->CountTowards(currency->currentAmount, deltaTime);
}

}  // namespace kro::Battle
