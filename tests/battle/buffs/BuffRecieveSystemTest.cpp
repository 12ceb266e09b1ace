/*
 * Checks how long buffs run, what a repeated pickup does, and which targets of a damage batch
 * receive them. Buffs reach the system through the onGetBuff and onDamage events, and Frame moves
 * their time on. Most cases use a buff that writes its start and end to a journal, and the last
 * one uses the real invincibility buff and watches the damage collider.
 */
#include <memory>

#include "battle/buffs/BuffRecieveSystem.h"
#include "battle/buffs/BuffType.h"
#include "battle/buffs/Buff_Muteki.h"
#include "tests/battle/BattleFixture.h"

namespace kro::Battle::testing {
namespace {

// Records every start, frame and release of the buff it is given to, in order.
struct Journal {
    std::vector<std::string> lines;
};
class RecordingBuff : public ABuffFunc {
public:
    // The journal is borrowed and has to outlive the buff. Inside each initializer the name in
    // brackets means the parameter, not the member.
    explicit RecordingBuff(Journal* journal, std::string name) : journal(journal), name(std::move(name)) {}
    void GetBuff(BuffRecieverComponent&, BuffStatus&, SystemBaseItems&) override {
        journal->lines.push_back(name + " start");
    }
    void ReleaseBuff(BuffRecieverComponent&, BuffStatus& status, SystemBaseItems&) override {
        // std::to_string prints six decimals, so an end at half a second reads "0.500000".
        journal->lines.push_back(name + " end at " + std::to_string(status.timeCounter));
    }
    // Frames are counted apart from the journal, which keeps the journal down to starts and ends.
    void OnUpdate(BuffRecieverComponent&, BuffStatus&, SystemBaseItems&, float) override { ++frames; }
    Journal* journal;
    std::string name;
    int frames = 0;
};

class BuffRecieveSystemTest : public BattleFixture {
protected:
    BuffRecieveSystemTest() {
        Build<BuffRecieveSystem>();
        master->InitializeAllSystem();
    }
    // Each call makes its own buff object, so the frame count belongs to the buff type and not to
    // the character who holds it.
    std::shared_ptr<BuffType> Recording(const std::string& name, float time) {
        auto type = std::make_shared<BuffType>();
        type->activeTime = time;
        type->buffFunc.Emplace<RecordingBuff>(&journal, name);
        return type;
    }
    static RecordingBuff& Func(const std::shared_ptr<BuffType>& type) {
        // The cast is unchecked, so pass only types made by Recording.
        return static_cast<RecordingBuff&>(*type->buffFunc.Item());
    }
    BuffRecieverComponent& Reciever(const Character& character) {
        // The character must have a receiver, as those from Holder do. MakeCharacter adds none.
        return *character.entity->GetComponent<BuffRecieverComponent>();
    }
    // A character with hit points and a buff receiver, announced.
    Character Holder() {
        // The body collider and the listener stay null here, since these tests send damage through
        // events and not through touches.
        platform::SceneObject& object = engine.Current().CreateObject("Holder");
        Character character;
        character.object = &object;
        character.damageCollider = &object.AddComponent<platform::BoxCollider>(platform::Vec3{1, 2, 1});
        auto& holder = object.AddComponent<EntityComponent>();
        character.hp = &holder.Emplace<HitpointComponent>();
        character.hp->maxHP = 10;
        character.hp->damageRecieveCollider = character.damageCollider;
        holder.Emplace<BuffRecieverComponent>();
        character.entity = &holder.ToEntity();
        events().onSpawnedEntity.Raise(*character.entity);
        return character;
    }

    Journal journal;
};

TEST_F(BuffRecieveSystemTest, ABuffRunsItsTimeInFramesAndEndsAfterItsLastFrame) {
    const Character holder = Holder();
    const auto stun = Recording("stun", 0.5F);  // four frames of 0.125 s
    events().onGetBuff.Raise(Reciever(holder), stun);
    Frame(3);
    EXPECT_EQ(Func(stun).frames, 3);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"stun start"}));
    Frame();
    EXPECT_EQ(Func(stun).frames, 3) << "the frame that reaches the time releases instead of updating";
    EXPECT_EQ(journal.lines.back(), "stun end at 0.500000");
    EXPECT_TRUE(Reciever(holder).currentBuffs.empty());
}

TEST_F(BuffRecieveSystemTest, ARepeatedBuffRestartsWithoutReleaseAndOthersRunSideBySide) {
    const Character holder = Holder();
    const auto wing = Recording("wing", 3.0F);
    const auto stun = Recording("stun", 1.0F);
    events().onGetBuff.Raise(Reciever(holder), wing);
    events().onGetBuff.Raise(Reciever(holder), stun);
    // The stun ends after 8 of these 16 frames. The wing has run 2 of its 3 seconds when it is
    // picked up again, so the journal shows a second start with no end before it.
    Frame(16);  // 2 s
    events().onGetBuff.Raise(Reciever(holder), wing);
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"wing start", "stun start", "stun end at 1.000000", "wing start"}));
    // 23 frames are 2.875 s after the second pickup. Without the restart the wing would have ended
    // 8 frames after it.
    Frame(23);  // 4.875 s after the first pickup
    EXPECT_EQ(Reciever(holder).currentBuffs.size(), 1U);
    Frame();
    EXPECT_EQ(journal.lines.back(), "wing end at 3.000000") << "3 s from the second pickup";
}

TEST_F(BuffRecieveSystemTest, DamageBatchesGiveTheirBuffsToReceiversOnly) {
    const Character holder = Holder();
    const Character plain = Spawn("Other", "Character", 10, true);  // no receiver: skipped
    // The target without a receiver comes first, so skipping it must not stop the holder behind it
    // from being served.
    events().onDamage.Raise(HitpointList{plain.hp, holder.hp}, 5, false, BuffList{});
    EXPECT_TRUE(Reciever(holder).currentBuffs.empty()) << "a batch with no buffs gives nothing";
    const auto stun = Recording("stun", 1.0F);
    holder.hp->currentHP = 0;  // buffs reach a target whatever the damage did
    events().onDamage.Raise(HitpointList{plain.hp, holder.hp}, 5, false, BuffList{stun});
    ASSERT_EQ(Reciever(holder).currentBuffs.size(), 1U);
    EXPECT_EQ(Reciever(holder).currentBuffs[0].buffType, stun);
}

TEST_F(BuffRecieveSystemTest, InvincibilityKeepsTheDamageColliderOffForItsWholeTimeAcrossARestart) {
    const Character holder = Holder();
    auto wing = std::make_shared<BuffType>();
    wing->activeTime = 3.0F;
    wing->buffFunc.Emplace<Buff_Muteki>();
    events().onGetBuff.Raise(Reciever(holder), wing);
    EXPECT_FALSE(holder.damageCollider->IsEnabled());
    int enabledChanges = 0;
    // Matches the collider's state checked just above, so the first change counted is the one that
    // switches it back on.
    bool last = false;
    for (int frame = 0; frame < 48; ++frame) {
        // The second pickup comes after 16 finished frames. A fresh 3 s takes 24 more, so the
        // collider returns in frame 39 and not in frame 23. The loop runs on to frame 47 to show
        // that it stays on.
        if (frame == 16) events().onGetBuff.Raise(Reciever(holder), wing);
        Frame();
        if (holder.damageCollider->IsEnabled() != last) {
            ++enabledChanges;
            last = holder.damageCollider->IsEnabled();
        }
        const bool due = frame >= 39;  // 16 frames + 24 frames of 3 s
        EXPECT_EQ(holder.damageCollider->IsEnabled(), due) << "frame " << frame;
    }
    EXPECT_EQ(enabledChanges, 1) << "enabled once, at the end";
}

}  // namespace
}  // namespace kro::Battle::testing
