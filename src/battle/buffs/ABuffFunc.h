// ABuffFunc - what a buff does to its holder: once when it starts, every
// frame while it runs, once when its time is up. Called only by the buff
// system; the status is the holder's running entry (its counter in seconds).
// Held by a BuffType through Union and copied with it.
#pragma once

namespace kro::Battle {

class BuffRecieverComponent;
class SystemBaseItems;
struct BuffStatus;

class ABuffFunc {
public:
    ABuffFunc() = default;
    ABuffFunc(const ABuffFunc&) = default;
    ABuffFunc& operator=(const ABuffFunc&) = default;
    virtual ~ABuffFunc() = default;

    virtual void GetBuff(BuffRecieverComponent& getter, BuffStatus& buffStatus,
                         SystemBaseItems& systemBaseItems) = 0;
    virtual void ReleaseBuff(BuffRecieverComponent& releaser, BuffStatus& buffStatus,
                             SystemBaseItems& systemBaseItems) = 0;
    virtual void OnUpdate(BuffRecieverComponent& releaser, BuffStatus& buffStatus,
                          SystemBaseItems& systemBaseItems, float deltaTime) = 0;
};

// A buff kind that only carries a value for the data and does nothing in battle.
class APassiveBuffFunc : public ABuffFunc {
public:
    void GetBuff(BuffRecieverComponent&, BuffStatus&, SystemBaseItems&) override {}
    void ReleaseBuff(BuffRecieverComponent&, BuffStatus&, SystemBaseItems&) override {}
    void OnUpdate(BuffRecieverComponent&, BuffStatus&, SystemBaseItems&, float) override {}
};

}  // namespace kro::Battle
