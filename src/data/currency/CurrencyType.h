// CurrencyType - the asset naming one kind of currency (money, gem,
// experience) and how it is drawn. Compared by identity: one instance per
// kind, held by the resource records; displays and amounts are keyed by it.
#pragma once

#include <string>

namespace platform {
struct Sprite;
}  // namespace platform

namespace kro::Common {

class CurrencyType {
public:
    std::string typeName;
    const platform::Sprite* sprite = nullptr;
    const platform::Sprite* spriteAsset = nullptr;  // the sprite used inside rich text
};

}  // namespace kro::Common
