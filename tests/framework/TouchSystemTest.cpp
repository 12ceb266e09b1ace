/*
 * Feeds scripted finger input through the touch system of both scenes and checks the events it
 * raises. A case queues finger steps; Run then samples the input and updates the master frame by
 * frame until the script is used up. Listeners write each event to a journal as its name and x
 * position, such as "move@20", so a case can check order, number and place at once. The last test
 * reads the touch helpers directly, without a master.
 */
#include <string>
#include <vector>

#include "FakeEcs.h"
#include "SceneFixtures.h"
#include "framework/MultiPlatformTouchUtils.h"
#include "platform/core/TouchInput.h"

namespace {

using platform::Vec2;
using Journal = std::vector<std::string>;

constexpr float kFrame = 1.0F / 64.0F;  // exact in binary, so frame counts map to exact times

// A scene with only a touch system, fed by a scripted finger; every touch event is journaled.
template <class SceneT>
class TouchTest : public fakes::EcsTest {
protected:
    TouchTest() {
        platform::TouchInput::SetSource(&finger);
        auto system = std::make_unique<typename SceneT::TouchSystem>();
        // The system belongs to the master after the move below; this pointer stays for looking at
        // its fields.
        touch = system.get();
        master = scene.Build(SystemList<typename SceneT::System>(std::move(system)));
        auto& events = master->GetGameEvent();
        Record(events.onOneTouchBegin, "begin");
        Record(events.onOneTouchMove, "move");
        Record(events.onOneTouchStayed, "stay");
        Record(events.onOneTouchEnded, "end");
        Record(events.onOneTouchCanceled, "cancel");
        Record(events.onDoubleTouch, "double");
        Record(events.onLongTouchBegin, "long");
    }
    // The source is a member of this fixture, so the global input must let go of it before the
    // members are destroyed.
    ~TouchTest() override { platform::TouchInput::SetSource(nullptr); }

    void Record(Tessel::Event<platform::Vec3>& event, const std::string& name) {
        // The name is captured by value because the listener outlives this call. The x position is
        // cut to a whole number, which keeps journal lines easy to compare.
        event.Append([this, name](platform::Vec3 p) {
            journal.push_back(name + "@" + std::to_string(static_cast<int>(p.x)));
        });
    }
    // Runs frames until the finger's script is used up (and at least `frames`).
    void Run(int frames = 0) {
        for (int i = 0; i < frames || !finger.Idle(); ++i) {
            // Sampling comes first, so that the update sees this frame's finger state and not the
            // last one's.
            platform::TouchInput::Sample();
            master->OnUpdate(kFrame);
        }
    }
    // Runs exactly this many frames, whether or not the script is used up.
    void Idle(int frames) {
        for (int i = 0; i < frames; ++i) {
            platform::TouchInput::Sample();
            master->OnUpdate(kFrame);
        }
    }
    int Count(const std::string& prefix) const {
        int n = 0;
        // Searching backwards from position 0 can match at the start only, so "double" counts
        // "double@6" and "double@7" counts one place.
        for (const auto& line : journal) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

    SceneT scene;
    platform::ScriptedTouchSource finger;
    typename SceneT::TouchSystem* touch = nullptr;
    std::unique_ptr<typename SceneT::Master> master;
    Journal journal;
};

using Scenes = ::testing::Types<BackPackScene, BattleScene>;
TYPED_TEST_SUITE(TouchTest, Scenes);

TYPED_TEST(TouchTest, EachFrameWithATouchRaisesExactlyOneSingleTouchEvent) {
    this->finger.Down(Vec2(10, 0));
    this->finger.MoveTo(Vec2(20, 0));
    this->finger.Hold(1);
    this->finger.Up();
    this->Run();
    this->Idle(30);  // no touch: nothing
    this->finger.Down(Vec2(50, 0));
    this->finger.Cancel();
    this->Run();
    EXPECT_EQ(this->journal, (Journal{"begin@10", "move@20", "stay@20", "end@20", "begin@50", "cancel@50"}));
}

TYPED_TEST(TouchTest, TwoBeginsCloserThanTheWindowMakeADoubleTap) {
    struct Case {
        int framesApart;
        bool doubled;
    };
    for (const Case c : {Case{16, true}, Case{22, false}}) {  // 0.25 s and 0.34 s
        this->journal.clear();
        this->Idle(40);  // any earlier window has closed
        this->finger.Tap(Vec2(5, 0));
        this->Run();
        // A tap takes two frames, begin and end. With 16 frames apart, 2 + 14 idle frames lie
        // between the two begins.
        this->Idle(c.framesApart - 2);
        this->finger.Tap(Vec2(6, 0));
        this->Run();
        EXPECT_EQ(this->Count("double"), c.doubled ? 1 : 0) << c.framesApart << " frames apart";
        if (!c.doubled) {
            this->finger.Tap(Vec2(7, 0));  // the late second tap opened a window of its own
            this->Run();
            EXPECT_EQ(this->Count("double@7"), 1);
        }
    }
    // Both cases end in a double tap, so this tap follows one directly.
    this->finger.Tap(Vec2(8, 0));  // right after a double tap: a new window, no second double
    this->Run();
    EXPECT_EQ(this->Count("double@8"), 0);
}

TYPED_TEST(TouchTest, HoldingStillReportsOneLongPress) {
    this->finger.Down(Vec2(0, 0));
    this->finger.Hold(49);  // 0.766 s
    this->Run();
    EXPECT_EQ(this->Count("long"), 0);
    this->finger.Hold(30);  // passes 0.78 s at the first of these frames
    this->Run();
    // Entry 0 is the begin and 1 to 50 are the stays. The 50th held frame brings the time to 50/64
    // = 0.78125 s and raises its stay before the long press.
    EXPECT_EQ(this->journal[51], "long@0");
    EXPECT_EQ(this->Count("long"), 1);
}

TYPED_TEST(TouchTest, MovingMoreThanThreePixelsInAFrameCancelsTheLongPress) {
    this->finger.Down(Vec2(0, 0));
    this->finger.Hold(10);
    this->finger.MoveTo(Vec2(4, 0));
    // 80 frames are 1.25 s, long enough for a long press of their own; the move has ruled it out
    // for the rest of this touch.
    this->finger.Hold(80);
    this->Run();
    EXPECT_EQ(this->Count("long"), 0);
}

TYPED_TEST(TouchTest, SmallMovesCountAsHoldingButThreePixelsExactlyDoesNot) {
    this->finger.Down(Vec2(0, 0));
    for (int i = 1; i <= 20; ++i)
        this->finger.MoveTo(Vec2(static_cast<float>(3 * i), 0));  // neither adds nor cancels
    // If the 20 moves had counted as holding, these 49 frames would pass the limit; if they had
    // cancelled, the last move below could not complete the press.
    this->finger.Hold(49);
    this->Run();
    EXPECT_EQ(this->Count("long"), 0);
    this->finger.MoveTo(Vec2(62, 0));  // 2 pixels: counts as held
    this->Run();
    EXPECT_EQ(this->Count("long"), 1);
}

TYPED_TEST(TouchTest, MovementIsMeasuredFromTheLastFrameThatHadATouch) {
    this->finger.Tap(Vec2(100, 0));
    this->Run();
    this->Idle(5);
    EXPECT_EQ(this->touch->prevTouchPos.x, 100) << "frames without a touch keep the last position";
    this->finger.Down(Vec2(10, 0));
    // The offset is taken from (10, 0), where the new touch began, and not from the old position
    // at 100.
    this->finger.MoveTo(Vec2(13, 4));
    this->Run();
    EXPECT_EQ(this->touch->deltaPos, platform::Vec3(3, 4, 0));
    EXPECT_EQ(this->touch->info, Tessel::TouchInfo::Moved);
}

TYPED_TEST(TouchTest, DisabledTouchRaisesNothing) {
    this->master->GetGameEvent().onEnableTounch.Raise(false);
    // Run plays this tap to its end while touch is off, so nothing of it is left to arrive after
    // enabling.
    this->finger.Tap(Vec2(1, 0));
    this->Run();
    EXPECT_TRUE(this->journal.empty());
    this->master->GetGameEvent().onEnableTounch.Raise(true);
    this->finger.Tap(Vec2(2, 0));
    this->Run();
    EXPECT_EQ(this->journal, (Journal{"begin@2", "end@2"}));
}

TEST(MultiPlatformTouchUtils, ReportsNoneAndZeroForMissingTouches) {
    platform::ScriptedTouchSource finger;
    platform::TouchInput::SetSource(&finger);
    finger.Down(Vec2(3, 4));
    platform::TouchInput::Sample();
    EXPECT_EQ(Tessel::MultiPlatformTouchUtils::touchCount(), 1);
    EXPECT_EQ(Tessel::MultiPlatformTouchUtils::GetTouchWithGUI(0), Tessel::TouchInfo::Began);
    EXPECT_EQ(Tessel::MultiPlatformTouchUtils::GetTouchPosition(0), platform::Vec3(3, 4, 0));
    // Index 1 lies past the single touch: the state reads None and the position zero.
    EXPECT_EQ(Tessel::MultiPlatformTouchUtils::GetTouchWithGUI(1), Tessel::TouchInfo::None);
    EXPECT_EQ(Tessel::MultiPlatformTouchUtils::GetTouchPosition(1), platform::Vec3(0, 0, 0));
    // The finger is local to this test, so the global source must not keep pointing at it.
    platform::TouchInput::SetSource(nullptr);
}

}  // namespace
