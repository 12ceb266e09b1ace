// AItemGetFunc - what a pickup grants when it is collected (by touch or in
// the floor-clear sweep). Called once per pickup by the item drop system;
// the grant goes through the scene's events (currency, buff, damage).
#pragma once

namespace kro::Battle {

class SystemBaseItems;

class AItemGetFunc {
public:
    AItemGetFunc() = default;
    AItemGetFunc(const AItemGetFunc&) = default;
    AItemGetFunc& operator=(const AItemGetFunc&) = default;
    virtual ~AItemGetFunc() = default;

    virtual void Get(SystemBaseItems& systemBaseItems) = 0;
};

}  // namespace kro::Battle
