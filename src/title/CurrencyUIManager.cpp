/*
 * Shows the saved gem total on the title and keeps the display following it. Set-up looks up the
 * gem display and fills it; the frame tick then passes the current saved total to it. Without a
 * gem display both do nothing.
 */
#include "title/CurrencyUIManager.h"

#include <string>

#include "data/currency/CurrencyContent.h"
#include "data/currency/CurrencyUI.h"
#include "data/save/SaveData.h"
#include "platform/ui/TextLabel.h"
#include "title/TitleAccess.h"
#include "title/TitleStat.h"

namespace kro::Title {

platform::Sequence CurrencyUIManager::Setup() {
    if (titleStat->currencyUI != nullptr) gemContent = titleStat->currencyUI->Find(titleStat->currecy_gem);
    if (gemContent != nullptr) {
        const int gem = Save().gem;
        // The first showing is the plain integer; counting afterwards uses the short form.
        if (gemContent->amountText != nullptr) gemContent->amountText->text = std::to_string(gem);
        // Viewed and previous amount both start at the saved total, so counting starts from there
        // and not from zero.
        gemContent->currentViewedAmount = static_cast<float>(gem);
        gemContent->prevAmount = gem;
    }
    co_yield platform::Wait::NextFrame();
}

void CurrencyUIManager::OnUpdate(float deltaTime) {
    if (gemContent == nullptr) return;
    gemContent->CountTowards(Save().gem, deltaTime);
}

}  // namespace kro::Title
