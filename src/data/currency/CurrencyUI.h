// CurrencyUI - the canvas holding one currency display per kind and the
// display of the lasting gem total; the battle's currency system and the
// title's gem counter find their displays here by currency type.
#pragma once

#include "data/common/SeriarizableDictionary.h"
#include "data/currency/CurrencyContent.h"
#include "data/currency/CurrencyType.h"
#include "platform/core/Behaviour.h"

namespace kro::Common {

class CurrencyUI : public platform::ClonedComponent<CurrencyUI, platform::Behaviour> {
public:
    Tessel::Common::SeriarizableDictionary<const CurrencyType*, CurrencyContent*> uis;
    CurrencyContent* outGameGemUI = nullptr;

    // The display of a currency kind, or nullptr.
    [[nodiscard]] CurrencyContent* Find(const CurrencyType* type) const;

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::Common
