// TagDefinition - the object tags of the battle scene.
//
// A tag decides friend or foe for every attack: an attacker never hurts an
// object that carries its own tag (player bullets carry "Player").
#pragma once

#include <string_view>

namespace kro::Battle {

struct TagDefinition {
    static constexpr std::string_view TAGNAME_PLAYER = "Player";
    static constexpr std::string_view TAGNAME_CHARACTER = "Character";
    static constexpr std::string_view TAGNAME_BARREL = "Barrel";
    static constexpr std::string_view TAGNAME_BULLET = "Bullet";
};

}  // namespace kro::Battle
