/*
 * Raises haptics events on a master system and reads back the vibration requests that result. The
 * backpack version is checked for lengths that depend on the phone's API level, the battle version
 * for its cool-down between requests. Requests and API level are static state of Vibrator, so the
 * fixture clears them around each test.
 */
#include <vector>

#include "FakeEcs.h"
#include "SceneFixtures.h"
#include "platform/core/Log.h"
#include "platform/core/Vibrator.h"

namespace {

using platform::VibrationRequest;
using platform::Vibrator;

class HapticsTest : public fakes::EcsTest {
protected:
    HapticsTest() { Vibrator::ClearRequests(); }
    ~HapticsTest() override {
        Vibrator::ClearRequests();
        // The level outlives the test, so it is put back for tests that never set one.
        Vibrator::SetApiLevel(33);
    }
    platform::LogCapture quiet;
};

TEST_F(HapticsTest, EachTypeVibratesForTheLengthOfThePhonesGeneration) {
    struct Case {
        int apiLevel;
        Tessel::HapticsType type;
        VibrationRequest expected;
    };
    // Levels 27 and 28 sit on either side of the switch to longer pulses: Light goes from 10 to 40
    // ms. A pattern starts with a wait, so {0, 20, 50, 20} means 20 ms on, 50 off, 20 on. A repeat
    // of -1 plays it once.
    const Case cases[] = {
        {27, Tessel::HapticsType::Light, {false, 10, {}, -1}},
        {28, Tessel::HapticsType::Light, {false, 40, {}, -1}},
        {27, Tessel::HapticsType::Medium, {false, 20, {}, -1}},
        {33, Tessel::HapticsType::Medium, {false, 60, {}, -1}},
        {27, Tessel::HapticsType::Success, {true, 0, {0, 20, 50, 20}, -1}},
        {33, Tessel::HapticsType::Success, {true, 0, {0, 60, 50, 60}, -1}},
    };
    BackPackScene scene;
    auto master =
        scene.Build(SystemList<kro::BackPack::AGameSystem>(std::make_unique<kro::BackPack::HapticsSystem>()));
    for (const Case& c : cases) {
        Vibrator::ClearRequests();
        Vibrator::SetApiLevel(c.apiLevel);
        master->GetGameEvent().onVribrate.Raise(c.type);
        // A wrong count must stop the test here, because the next line reads element 0.
        ASSERT_EQ(Vibrator::Requests().size(), 1U) << c.apiLevel << " " << static_cast<int>(c.type);
        const VibrationRequest& got = Vibrator::Requests()[0];
        EXPECT_EQ(got.isPattern, c.expected.isPattern);
        EXPECT_EQ(got.durationMs, c.expected.durationMs);
        EXPECT_EQ(got.patternMs, c.expected.patternMs);
        EXPECT_EQ(got.repeat, -1);
    }
    Vibrator::ClearRequests();
    master->GetGameEvent().onVribrate.Raise(Tessel::HapticsType::Tiny);
    master->GetGameEvent().onVribrate.Raise(Tessel::HapticsType::Light);
    EXPECT_EQ(Vibrator::Requests().size(), 1U) << "the backpack has no cool-down; Tiny vibrates nothing";
}

TEST_F(HapticsTest, BattleAcceptsOneRequestPerCoolDown) {
    using kro::Battle::HapticsType;
    BattleScene scene;
    auto system = std::make_unique<kro::Battle::HapticsSystem>();
    // Taken before the move, since the master system's list owns the object afterwards.
    kro::Battle::HapticsSystem* haptics = system.get();
    auto master = scene.Build(SystemList<kro::Battle::AGameSystem>(std::move(system)));
    auto& vibrate = master->GetGameEvent().onVribrate;

    vibrate.Raise(HapticsType::Light);
    EXPECT_TRUE(Vibrator::Requests().empty()) << "the cool-down starts at 0";

    // The steps are powers of two, so the float sums are exact and can be compared with EXPECT_EQ.
    // A count of 0.0625 is accepted and 0.03125 is not.
    master->OnUpdate(0.0625F);
    vibrate.Raise(HapticsType::Light);
    master->OnUpdate(0.03125F);
    vibrate.Raise(HapticsType::Medium);
    EXPECT_EQ(Vibrator::Requests().size(), 1U) << "0.03 s after an accepted request";

    // The refused request did not restart the count: 0.03125 + 0.0625 = 0.09375, so Tiny is
    // accepted and sets it back to 0.
    master->OnUpdate(0.0625F);
    vibrate.Raise(HapticsType::Tiny);
    master->OnUpdate(0.03125F);
    vibrate.Raise(HapticsType::Light);
    EXPECT_EQ(Vibrator::Requests().size(), 1U)
        << "an accepted Tiny vibrates nothing but restarts the cool-down";
    EXPECT_EQ(haptics->coolTimeCount, 0.03125F);

    // The count reaches 0.0625 again, so this request passes and becomes the second one.
    master->OnUpdate(0.03125F);
    vibrate.Raise(HapticsType::Success);
    EXPECT_EQ(Vibrator::Requests().size(), 2U);
    EXPECT_EQ(haptics->coolTimeCount, 0);
}

}  // namespace
