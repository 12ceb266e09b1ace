// The front end around the real battle scene: the keys steer the gunman, and
// the scene's events sound through the audio service (dummy audio driver).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "app/frontend/GameSounds.h"
#include "app/frontend/KeyboardStick.h"
#include "app/frontend/SoundCues.h"
#include "battle/GameMain.h"
#include "platform/audio/AudioService.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MouseTouchSource.h"
#include "platform/render/Screen.h"
#include "scenario/BattleFixture.h"

namespace kro::app {
namespace {

using platform::Key;

class BattleFrontEnd : public scenario::BattleFixture {
protected:
    platform::Vec3 PlayerPosition() { return engine->Current().Find("Player")->GetTransform().Position(); }
};

TEST_F(BattleFrontEnd, HeldKeysWalkTheGunmanTheirWayAndReleasedKeysStopHim) {
    StartNewRun();
    LoadScene();
    platform::MouseTouchSource mouse;
    KeyboardStick stick(mouse);
    stick.SetEnabled(true);
    stick.SetCentre({static_cast<float>(platform::Screen::Width()) / 2, 300});
    platform::TouchInput::SetSource(&stick);

    struct Case {
        Key key;
        float dx, dz;  // expected sign of the walk, world x and z
    };
    for (const Case c :
         {Case{Key::D, 1, 0}, Case{Key::Left, -1, 0}, Case{Key::W, 0, 1}, Case{Key::Down, 0, -1}}) {
        const platform::Vec3 start = PlayerPosition();
        stick.HandleKey(c.key, true);
        Step(40);
        stick.HandleKey(c.key, false);
        Step(2);
        const platform::Vec3 walked = PlayerPosition() - start;
        // Each key walks a good way along its own axis and hardly along the other.
        EXPECT_GT(walked.x * c.dx + walked.z * c.dz, 1.0F) << "key " << static_cast<int>(c.key);
        EXPECT_LT(std::abs(walked.x * c.dz) + std::abs(walked.z * c.dx), 0.5F)
            << "key " << static_cast<int>(c.key);
    }
    Step(30);  // the walk's own slowing down
    const platform::Vec3 resting = PlayerPosition();
    Step(20);
    EXPECT_NEAR(glm::length(PlayerPosition() - resting), 0.0F, 0.05F)
        << "released keys leave the gunman standing";
    platform::TouchInput::SetSource(&touches);
}

class BattleSounds : public scenario::BattleFixture {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        BattleFixture::SetUp();
        RegisterCueSounds(audio);
        ASSERT_TRUE(audio.Open()) << audio.FailureReason();
    }
    void TearDown() override {
        audio.Close();
        BattleFixture::TearDown();
        unsetenv("SDL_AUDIODRIVER");
    }
    // The bot plays the first floor to its end, the sounds listening as in the window.
    void PlayFloor() {
        UsePilot();
        StartNewRun();
        LoadScene();
        GameSounds sounds(audio);
        sounds.SceneChanged(engine->Current());
        ASSERT_TRUE(StepUntil(
            [&] {
                sounds.AfterFrame();
                return Main().FloorEnded();
            },
            60 * 120));
        Step(2);
        sounds.AfterFrame();
    }
    platform::AudioService audio;
};

TEST_F(BattleSounds, AFloorSoundsItsShotsHitsKillsPickupsAndItsEnd) {
    PlayFloor();
    // The new run carries a handgun and a shotgun.
    for (std::string_view name :
         {cue::kShotHandGun, cue::kShotShotGun, cue::kHit, cue::kKill, cue::kPickupMoney}) {
        EXPECT_GT(audio.Plays(std::string(name)), 0) << name;
    }
    EXPECT_EQ(audio.Plays(std::string(cue::kShotRocket)), 0) << "no rocket launcher was carried";
    EXPECT_EQ(audio.Plays(std::string(cue::kFloorClear)) + audio.Plays(std::string(cue::kDefeat)), 1)
        << "the floor ends once";
    EXPECT_LT(audio.Plays(std::string(cue::kShotShotGun)), audio.Plays(std::string(cue::kShotHandGun)))
        << "a shotgun blast of many pellets is one shot, and it fires less often";
    EXPECT_EQ(audio.Plays(std::string(cue::kPurchase)), 0) << "nothing is bought in a battle";
}

TEST_F(BattleSounds, MutedNothingPlays) {
    audio.SetMuted(true);
    PlayFloor();
    EXPECT_EQ(audio.TotalPlays(), 0);
}

}  // namespace
}  // namespace kro::app
