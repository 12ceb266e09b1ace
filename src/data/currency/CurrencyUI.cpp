#include "data/currency/CurrencyUI.h"

#include "platform/core/CloneMap.h"

namespace kro::Common {

CurrencyContent* CurrencyUI::Find(const CurrencyType* type) const {
    const auto element = uis.GetElement(type);
    return element ? element->value : nullptr;
}

void CurrencyUI::RemapReferences(const platform::CloneMap& map) {
    // A copied dictionary owns copies of the elements, so the template's stay as they are.
    for (int i = 0; i < uis.Count(); ++i) {
        const auto element = uis.GetFromIndex(i);
        element->value = map.Remap(element->value);
    }
    map.RemapInPlace(outGameGemUI);
}

}  // namespace kro::Common
