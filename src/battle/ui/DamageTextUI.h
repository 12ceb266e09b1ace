// DamageTextUI - the canvas of the floating damage numbers. Elements are
// made in advance (initPoolAmount) under safeAreaFixer and kept in a stack;
// a number takes one for its flight and gives it back. When the stack is
// empty no number is shown.
#pragma once

#include <vector>

#include "battle/ui/ABattleCanvas.h"
#include "platform/core/ObjectComponent.h"

namespace platform {
class SceneObject;
class TextLabel;
class UiRect;
}  // namespace platform

namespace kro::Battle {

struct DamageTextElement {
    platform::UiRect* root = nullptr;
    platform::TextLabel* damageText = nullptr;
};

class DamageTextUI : public platform::ClonedComponent<DamageTextUI, ABattleCanvas> {
public:
    platform::UiRect* safeAreaFixer = nullptr;
    std::vector<DamageTextElement> damageTextElementPool;            // used as a stack
    const platform::SceneObject* damageTextElementPrefab = nullptr;  // a UiRect with a TextLabel
    int initPoolAmount = 50;
    std::vector<DamageTextElement> activateDamageTexts;

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::Battle
