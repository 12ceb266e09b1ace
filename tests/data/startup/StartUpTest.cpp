/*
 * Runs the entry scene on a headless engine and checks the order of start-up. The overlay covers
 * the screen as soon as the scene is active, the updater stays disabled while the overlay fades
 * away, and it is enabled once the fade has ended. The process-wide part, with the singleton, the
 * save and the frame rate, must happen for the first scene only.
 */
#include <gtest/gtest.h>

#include "data/master/ResourcesData.h"
#include "data/save/Singleton.h"
#include "data/startup/GameMain.h"
#include "framework/ECSDefinition.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/storage/DataDirectory.h"
#include "platform/ui/CanvasGroup.h"
#include "support/TempDir.h"

namespace {

using kro::Common::Singleton;
using platform::FrameClock;

// A fixed step makes the number of frames in a fade independent of the speed of the machine.
constexpr float kFrame = FrameClock::kHeadlessDeltaTime;

class StartUpTest : public ::testing::Test {
protected:
    // The singleton, data directory, registry and clock belong to the process, so what earlier
    // tests left is replaced here. The tables must be registered before a scene starts, since the
    // start-up links them to the singleton.
    void SetUp() override {
        Singleton::ResetForTesting();
        platform::SetDataDirectory(dir.Path());
        platform::ResourceRegistry::Register<kro::Common::ResourcesData>(
            std::string(Singleton::ResourceDataPath), resources);
        FrameClock::Reset();
    }
    void TearDown() override {
        Singleton::ResetForTesting();
        platform::ResourceRegistry::Remove(Singleton::ResourceDataPath);
        platform::SetDataDirectory({});
    }

    // A scene with a fade overlay and an entry behaviour that uses it.
    Tessel::GameMain& BuildScene() {
        platform::SceneObject& overlay = engine.Current().CreateObject("Fade");
        auto& group = overlay.AddComponent<platform::CanvasGroup>();
        fade = &overlay.AddComponent<Tessel::FadeLayer>();
        fade->canvasGroup = &group;
        // Starting transparent shows that an alpha of 1 right after BuildScene was set by the
        // entry behaviour.
        group.alpha = 0.0F;
        platform::SceneObject& entry = engine.Current().CreateObject("GameMain");
        // The entry stays inactive while it is put together, so fadeLayer is already set when
        // activation starts the behaviour.
        entry.SetActive(false);
        auto& main = entry.AddComponent<Tessel::GameMain>();
        main.fadeLayer = fade;
        entry.SetActive(true);
        return main;
    }

    kro::testing::TempDir dir;
    std::shared_ptr<kro::Common::ResourcesData> resources = std::make_shared<kro::Common::ResourcesData>();
    platform::Engine engine;
    Tessel::FadeLayer* fade = nullptr;
};

TEST_F(StartUpTest, CoversAtOnceAndDrivesTheMasterSystemOnlyAfterTheFadeIn) {
    Tessel::GameMain& main = BuildScene();
    ASSERT_NE(main.updater, nullptr);
    EXPECT_FALSE(main.updater->IsEnabled());
    EXPECT_FLOAT_EQ(fade->canvasGroup->alpha, 1.0F) << "the screen is covered from the first frame";

    int frames = 0;
    // The overlay deactivates itself at the end of the fade, which ends the loop. The cap of 100
    // frames stops the test from hanging if that never happens.
    while (fade->Object().ActiveSelf() && frames < 100) {
        EXPECT_FALSE(main.updater->IsEnabled()) << "frame " << frames;
        engine.Step(kFrame);
        ++frames;
    }
    // 0.3 s of fade at 1/60 s: the last fading frame is the one after t passes the period.
    EXPECT_GE(frames, 18);
    EXPECT_LE(frames, 20);
    EXPECT_FLOAT_EQ(fade->canvasGroup->alpha, 0.0F);
    EXPECT_TRUE(main.updater->IsEnabled());
    EXPECT_EQ(main.updater->masterSystem, main.GetMasterSystem());
}

TEST_F(StartUpTest, ProcessStartUpRunsOnceAndSetsThePlayStart) {
    platform::LogCapture log;
    BuildScene();
    engine.Step(kFrame);
    ASSERT_NE(Singleton::Current(), nullptr);
    EXPECT_EQ(Singleton::Current()->resourceData, resources.get());
    EXPECT_TRUE(Tessel::ECSDefinition::initialized());
    EXPECT_EQ(FrameClock::TargetFrameRate(), 60);
    const auto playStart = Singleton::Current()->saveData.playStartTime;
    EXPECT_NE(playStart, 0);

    // The rate of 30 and the 7 gems, which are not saved, serve as markers: a second process start
    // would put back 60 and load a record without them.
    FrameClock::SetTargetFrameRate(30);
    Singleton::Current()->saveData.gem = 7;
    BuildScene();
    engine.Step(kFrame);
    EXPECT_EQ(FrameClock::TargetFrameRate(), 30) << "a later scene does not start the process again";
    EXPECT_EQ(Singleton::Current()->saveData.gem, 7) << "nor does it reload the save";
    EXPECT_EQ(Singleton::Current()->saveData.playStartTime, playStart);
    EXPECT_EQ(log.Count("Singleton is Initialized."), 1);
}

TEST_F(StartUpTest, FadeWithZeroPeriodReachesItsTargetInTheFirstStep) {
    BuildScene();
    fade->Object().SetActive(true);
    fade->canvasGroup->alpha = 0.4F;
    // Fading out means covering the screen, so the target is 1. The sequence is advanced by hand:
    // the first step sets the final alpha and still yields, the second reports the end.
    platform::Sequence fadeOut = fade->FadeOut(0.0F);
    FrameClock::BeginFrame(kFrame);
    EXPECT_TRUE(fadeOut.MoveNext());
    EXPECT_FLOAT_EQ(fade->canvasGroup->alpha, 1.0F);
    EXPECT_FALSE(fadeOut.MoveNext());
    EXPECT_TRUE(fade->Object().ActiveSelf()) << "an overlay faded out stays up";
}

}  // namespace
