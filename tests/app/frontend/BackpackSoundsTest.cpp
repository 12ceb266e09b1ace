// The backpack's events sound as the player meets them: a weapon bought, a
// weapon that goes back to the shop unbought, a price tag too dear to press,
// a button tapped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/frontend/GameSounds.h"
#include "app/frontend/SoundCues.h"
#include "backpack/GameStat.h"
#include "backpack/ui/GamePlayUI.h"
#include "data/save/SaveData.h"
#include "platform/audio/AudioService.h"
#include "platform/ui/Button.h"
#include "scenario/BackpackFixture.h"

namespace kro::app {
namespace {

// Runs the backpack scene with a real audio service on SDL's dummy driver, so plays can be counted
// without a sound device.
class BackpackSounds : public scenario::BackpackFixture {
protected:
    void SetUp() override {
        // SDL reads this variable when audio starts, so it must be set before Open.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        BackpackFixture::SetUp();
        RegisterCueSounds(audio);
        ASSERT_TRUE(audio.Open()) << audio.FailureReason();
        // The save is filled before the scene loads, so the scene starts with the tutorial
        // finished, one weapon in stock and the chosen money.
        Common::SaveData& save = Save();
        save.tutorialState = Common::TutorialState::Finish;
        save.mainGame.money = money;
        save.mainGame.backPackInitialized = true;
        save.mainGame.stockWeaponDatas = {{0, 0, {1, 0, 0}}};
        LoadScene();
        // The sounds are attached to the scene only once it is loaded and current.
        sounds.SceneChanged(engine->Current());
    }
    void TearDown() override {
        audio.Close();
        BackpackFixture::TearDown();
        unsetenv("SDL_AUDIODRIVER");
    }
    // AfterFrame follows each step, so the sounds look at the scene frame by frame, not once at
    // the end.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
            sounds.AfterFrame();
        }
    }
    int Plays(std::string_view name) const { return audio.Plays(std::string(name)); }

    int money = 500;  // enough for any offer
    platform::AudioService audio;
    GameSounds sounds{audio};
};

class BackpackSoundsWhenPoor : public BackpackSounds {
protected:
    // The constructor runs before SetUp, which copies the amount into the save.
    BackpackSoundsWhenPoor() { money = 30; }  // less than any offer
};

TEST_F(BackpackSounds, ARefusedThenABoughtWeaponAndATapEachSoundOnce) {
    ASSERT_NE(ShopWeapon(0), nullptr);
    touches.Down(PriceTagPoint(0));
    Frames(3);
    touches.Up();
    Frames(30);  // let go over nothing: it flies back to the shop
    EXPECT_EQ(Plays(cue::kRefusal), 1);
    EXPECT_EQ(Plays(cue::kPurchase), 0);

    // The refusal has already been played, so the purchase is measured against this total, which
    // must rise by exactly one.
    const auto before = audio.TotalPlays();
    DragToCell(PriceTagPoint(0), {0, 0, -1});
    sounds.AfterFrame();
    EXPECT_EQ(Plays(cue::kPurchase), 1);
    EXPECT_EQ(audio.TotalPlays(), before + 1) << "a purchase is one sound";

    TapButton(*Stat().gamePlayUI->rerollButton);
    sounds.AfterFrame();
    EXPECT_EQ(Plays(cue::kTap), 1);
}

TEST_F(BackpackSounds, APriceTagBoughtOntoTheGridIsAPurchaseAndNoRefusal) {
    ASSERT_NE(ShopWeapon(0), nullptr);
    DragToCell(PriceTagPoint(0), {0, 0, -1});
    sounds.AfterFrame();
    EXPECT_EQ(Plays(cue::kPurchase), 1);
    EXPECT_EQ(Plays(cue::kRefusal), 0);
}

TEST_F(BackpackSoundsWhenPoor, ATooDearPriceTagAnswersAPressWithTheRefusalSound) {
    ASSERT_NE(ShopWeapon(0), nullptr);
    touches.Down(PriceTagPoint(0));
    Frames(3);
    touches.Up();
    Frames(30);
    EXPECT_EQ(Plays(cue::kRefusal), 1) << "one press, one refusal";
    EXPECT_EQ(Plays(cue::kTap), 0) << "a refused tag does not click";
    EXPECT_EQ(Plays(cue::kPurchase), 0);
}

TEST_F(BackpackSoundsWhenPoor, ARerollThePlayerCannotPayForAnswersATapWithTheRefusalSound) {
    const platform::Button& reroll = *Stat().gamePlayUI->rerollButton;
    // The loop is capped at five taps, and the assertion after it fails the test if the button can
    // still be pressed by then.
    for (int i = 0; i < 5 && reroll.IsInteractable(); ++i) {  // the visit's free reroll, then any affordable
        TapButton(reroll);
        Frames(90);
    }
    ASSERT_FALSE(reroll.IsInteractable());
    // Earlier taps may have left refusals behind, so only the increase from the last tap counts.
    const int refusals = Plays(cue::kRefusal);
    TapButton(reroll);
    sounds.AfterFrame();
    EXPECT_EQ(Plays(cue::kRefusal), refusals + 1);
}

}  // namespace
}  // namespace kro::app
