// CurrencyType - the asset that names one kind of currency (money, gem,
// experience) and how it is drawn. Compared by identity: the battle resources
// hold one instance per kind and GameStat keys its currencies by them.
#pragma once

#include <string>

namespace platform {
class Sprite;
}  // namespace platform

namespace kro::Battle {

class CurrencyType {
public:
    std::string typeName;
    const platform::Sprite* sprite = nullptr;
    const platform::Sprite* spriteAsset = nullptr;  // the sprite used inside rich text
};

}  // namespace kro::Battle
