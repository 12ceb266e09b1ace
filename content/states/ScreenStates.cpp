// The states stand where a player stands: the tutorial visits follow a first
// floor (400 money, two tiles to unlock, the starting handgun), the result
// screens end a run on the stage's last floor or by the gunman's death, with
// five gems earned or none, the title shows a returning player with a few
// gems (some upgrades affordable, some not).
#include "content/states/ScreenStates.h"

#include <algorithm>

#include "backpack/GameMain.h"
#include "backpack/GameStat.h"
#include "backpack/grid/GridWeaponComponent.h"
#include "battle/GameMain.h"
#include "battle/Groups.h"
#include "content/backpack/HoldAim.h"
#include "data/master/ResourcesData.h"
#include "data/save/SaveData.h"
#include "data/save/Singleton.h"
#include "framework/Entity.h"
#include "framework/startup/FadeLayer.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Sequence.h"
#include "platform/core/TouchInput.h"
#include "platform/core/Transform.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "title/TitleMain.h"
#include "title/TitleStat.h"
#include "title/TitleUI.h"

namespace kro::content {
namespace {

constexpr int kSceneStartLimit = 600;  // frames a scene may take to fade in
constexpr int kHandgunID = 0;
constexpr int kShotgunID = 4;
constexpr int kEarnedGems = 5;
constexpr int kTitleGems = 12;

using Common::SaveData;
using Common::TutorialState;

// One finger serves the whole process. EnterScreenState hands its address to the touch input,
// which keeps using it after the state has been entered, so it must be a static and not a local of
// the caller.
platform::ScriptedTouchSource& Finger() {
    static platform::ScriptedTouchSource finger;
    return finger;
}

// Dereferences the singleton's resource data, so Singleton::Init must have run to its end first.
// EnterScreenState sees to that before it calls a state's prepare.
const Common::ResourcesData& Resources() {
    return *Common::Singleton::Get().resourceData;
}

// Advances by a fixed delta, so a frame count stands for the same stretch of game time on any
// machine. A quit request ends it early, and later calls then do nothing.
void Step(platform::Engine& engine, int frames) {
    for (int i = 0; i < frames && !engine.QuitRequested(); ++i)
        engine.Step(platform::FrameClock::kHeadlessDeltaTime);
}

// Builds a fresh run and assigns it whole, so no field of an earlier run in the save leaks into
// the state; what isn't set here keeps its default. Floors count from 0.
void BattleRun(SaveData& save, int floor, int runGems) {
    SaveData::MainGameData run;
    run.currentFloor = floor;
    run.level = 1;
    // Taken from the stage data and not written as a number, so that "battle-levelup" can set exp
    // to expMax - 1 and stay one point short when the balance changes. The at(0) throws if the
    // stage lists no level requirement.
    run.expMax = Resources().stageDatas()[0].playerLevelSetting.nextLevelRequire.at(0);
    run.hp = run.hpMax = 100;
    run.money = 120;
    run.gem = runGems;
    run.backPackInitialized = true;
    run.stockWeaponDatas = {{kHandgunID, 0, {0, 0, 0}}, {kShotgunID, 0, {1, 0, 0}}};
    save.mainGame = run;
    save.tutorialState = TutorialState::Finish;
    // Clearing the first floor completes the move tutorial, so a later floor never shows it again.
    save.battleTutorialInfo.isCompletedTutorial_Move = floor > 0;
    save.firstPlayDate = 1;
    save.currentScene = "BattleScene";
}

// Index of the stage's last floor: with 5 floors it gives 4. The cast comes before the
// subtraction, so an empty list gives -1 and not a huge unsigned number.
int LastFloor() {
    return static_cast<int>(Resources().stageDatas()[0].floorDatas.size()) - 1;
}

// Shared by the three tutorial states, which differ just in the step they pass, and the base that
// FreePlayVisit then alters.
void BackpackVisit(SaveData& save, TutorialState step) {
    SaveData::MainGameData run;
    run.money = 400;
    run.currentFloor = 1;
    run.level = 2;
    run.hp = run.hpMax = 100;
    run.openableBlockCount = 2;
    run.backPackInitialized = true;
    run.stockWeaponDatas = {{kHandgunID, 0, {1, 0, 0}}};
    save.mainGame = run;
    save.tutorialState = step;
    save.firstPlayDate = 1;
    save.currentScene = "BackPackScene";
}

// The overrides must follow the BackpackVisit call, since that replaces mainGame as a whole.
void FreePlayVisit(SaveData& save) {
    BackpackVisit(save, TutorialState::Finish);
    save.mainGame.openableBlockCount = 0;  // the unlock phase is over: the shop and the areas are open
    save.mainGame.money = 120;             // enough for some offers, not all: both looks of a price tag
    save.mainGame.stockWeaponDatas = {{kHandgunID, 0, {1, 0, 0}}, {kShotgunID, 0, {3, 0, 1}}};
}

// Null when the current scene has no "GameMain" object or that object lacks the battle component.
// Running relies on this to poll while the scene starts; the act functions dereference the result
// directly, because they run after Running has returned true.
Battle::GameMain* BattleMain(platform::Engine& engine) {
    platform::SceneObject* object = engine.Current().Find("GameMain");
    return object != nullptr ? object->GetComponent<Battle::GameMain>() : nullptr;
}

BackPack::GameMain* BackpackMain(platform::Engine& engine) {
    platform::SceneObject* object = engine.Current().Find("GameMain");
    return object != nullptr ? object->GetComponent<BackPack::GameMain>() : nullptr;
}

// Tells whether the scene has got past its start and takes part in play. The title counts as
// running once its setup is done and the fade overlay has gone inactive; the battle and the
// backpack once their updater is enabled. A scene name other than the title's or the battle's is
// judged by the backpack's rule, so a new scene needs its own branch here.
bool Running(platform::Engine& engine, const std::string& scene) {
    if (engine.Current().Name() != scene) return false;
    if (scene == "TitleScene") {
        platform::SceneObject* object = engine.Current().Find("TitleMain");
        const auto* title = object != nullptr ? object->GetComponent<Title::TitleMain>() : nullptr;
        return title != nullptr && title->isSetup && title->fadeLayer != nullptr &&
               !title->fadeLayer->Object().ActiveSelf();
    }
    if (scene == "BattleScene") {
        const Battle::GameMain* main = BattleMain(engine);
        return main != nullptr && main->updater != nullptr && main->updater->IsEnabled();
    }
    const BackPack::GameMain* main = BackpackMain(engine);
    const auto* updater =
        main != nullptr ? main->Object().GetComponent<BackPack::GameMainUpdater>() : nullptr;
    return updater != nullptr && updater->IsEnabled();
}

// Empties the gunman's hit points before ending the run, so the failure is played out with a dead
// player and not a healthy one. If the group or its data is missing, the run is still ended.
void Defeat(platform::Engine& engine) {
    Battle::GameMain* main = BattleMain(engine);
    if (main->gameStat.playerGroup != nullptr && main->gameStat.playerGroup->data6 != nullptr)
        main->gameStat.playerGroup->data6->currentHP = 0;
    main->GameFailed();
}

// Leaves mainGame alone, unlike the battle and backpack preparations, and clears the scene name,
// so the save points at neither a battle nor a backpack visit.
void ReturningPlayer(SaveData& save) {
    save.firstPlayDate = 1;
    save.currentScene.clear();
    save.gem = kTitleGems;
    save.hadGotGem = true;  // the upgrade box shows once a run has brought gems home
    save.tutorialState = TutorialState::Finish;
}

// Taps the title's upgrade button, as a player opening the shop.
void OpenUpgradeShop(platform::Engine& engine) {
    // The lookups go unchecked because this runs as an act: Running has by then found "TitleMain"
    // with its component, and BuildTitleScene has filled in the pointers behind it.
    const auto* title = engine.Current().Find("TitleMain")->GetComponent<Title::TitleMain>();
    const platform::Button* button = title->titleStat->titleUI->upgradeButton;
    // The button's position serves directly as the touch point. A weapon in the backpack stands in
    // the world instead, so HoldFirstWeapon has to project its position first.
    Finger().Tap(platform::Vec2(button->GetTransform().Position()));
}

// Presses the first weapon of the backpack and keeps holding it, long enough for its tip to open.
void HoldFirstWeapon(platform::Engine& engine) {
    BackPack::GameStat& stat = BackpackMain(engine)->gameStat;
    // front() needs at least one stock weapon; the state that uses this prepares its save with
    // FreePlayVisit, which stocks two.
    const BackPack::GridWeaponComponent* weapon = stat.stockWeapons.front();
    const platform::Vec3 world = weapon->owner()->transform->Position() + platform::Vec3(0, 0.3F, 0);
    const platform::Vec2 press = ScreenPointOf(stat, world);
    Finger().Down(press);
    // Lets the game see the press at its starting point before the finger moves, so the drag
    // begins on the weapon.
    Step(engine, 2);
    // Over the grid, as a player tries a cell: a move in reference pixels, so it ends on the same cell at
    // every screen size (the backpack's view keeps its width).
    const float pixelsPerReference = static_cast<float>(platform::Screen::Width()) / 1080.0F;
    // The offset is scaled by the screen width: 300 reference pixels are 300 on a 1080-pixel-wide
    // screen and 150 on one of 540.
    const platform::Vec2 aside = press + platform::Vec2(-300, -300) * pixelsPerReference;
    // Ten equal moves with a frame after each, so the game sees a drag passing through the points
    // between and not one jump.
    for (int i = 1; i <= 10; ++i) {
        Finger().MoveTo(press + (aside - press) * (static_cast<float>(i) / 10.0F));
        Step(engine, 1);
    }
    // The finger has to stay down after this returns, because EnterScreenState still steps the
    // state's settle frames before the picture.
    Finger().Hold(600);
}

// Entries fill ScreenState in field order: name, about, scene, prepare, act, settleFrames. An
// empty {} for act means nothing is done once the scene runs. The small factories return lambdas
// that capture by value, since their parameters are gone by the time prepare is called.
std::vector<ScreenState> MakeStates() {
    const auto battle = [](int floor, int gems) {
        return [=](SaveData& save) { BattleRun(save, floor, gems); };
    };
    // LastFloor() is called inside the returned lambda and not while the list is built, so listing
    // or finding states works before the game's data is loaded.
    const auto lastFloor = [](int gems) {
        return [=](SaveData& save) { BattleRun(save, LastFloor(), gems); };
    };
    const auto clear = [](platform::Engine& engine) { BattleMain(engine)->GameClear(); };
    const auto visit = [](TutorialState step) { return [=](SaveData& save) { BackpackVisit(save, step); }; };
    return {
        {"title",
         "the title screen of a returning player with a few gems",
         "TitleScene",
         ReturningPlayer,
         {},
         30},
        {"title-shop", "the upgrade shop open: some upgrades affordable, some not", "TitleScene",
         ReturningPlayer, OpenUpgradeShop, 90},
        {"battle",
         "the first floor ten seconds in: enemies, pickups, the HUD",
         "BattleScene",
         battle(0, 0),
         {},
         600},
        {"battle-levelup",
         "the first floor with the gunman one orb short of a level: the level-up banner",
         "BattleScene",
         [](SaveData& save) {
             BattleRun(save, 0, 0);
             save.mainGame.exp = save.mainGame.expMax - 1;
         },
         {},
         600},
        {"battle-boss",
         "the last floor with its boss in: the boss's hit-point bar",
         "BattleScene",
         lastFloor(0),
         {},
         600},
        {"floor-clear", "the first floor just cleared, before the backpack", "BattleScene", battle(0, 0),
         clear, 30},
        {"result-clear", "the stage cleared with gems earned", "BattleScene", lastFloor(kEarnedGems), clear,
         420},
        {"result-clear-nogems", "the stage cleared without gems", "BattleScene", lastFloor(0), clear, 420},
        {"result-failed", "the run lost on the first floor with gems earned", "BattleScene",
         battle(0, kEarnedGems), Defeat, 420},
        {"result-failed-nogems", "the run lost on the first floor without gems", "BattleScene", battle(0, 0),
         Defeat, 420},
        {"backpack-unlock",
         "first backpack visit, tutorial: unlock the glowing tiles",
         "BackPackScene",
         visit(TutorialState::Unlock),
         {},
         60},
        {"backpack-hold",
         "tutorial: move the handgun onto the marked cells",
         "BackPackScene",
         visit(TutorialState::Hold),
         {},
         60},
        {"backpack-shop",
         "tutorial: buy a weapon and put it on the grid",
         "BackPackScene",
         visit(TutorialState::Shop),
         {},
         60},
        {"backpack",
         "a later visit: free play with the shop, the areas and NEXT",
         "BackPackScene",
         FreePlayVisit,
         {},
         60},
        {"backpack-tip", "a later visit, holding the handgun: its tip is open", "BackPackScene",
         FreePlayVisit, HoldFirstWeapon, 90},
    };
}

}  // namespace

// Built on first use and never changed after, so the pointers FindScreenState returns stay valid.
const std::vector<ScreenState>& ScreenStates() {
    static const std::vector<ScreenState> states = MakeStates();
    return states;
}

// The name must match exactly, case included; null when there is no such state.
const ScreenState* FindScreenState(std::string_view name) {
    const auto& states = ScreenStates();
    const auto found = std::ranges::find(states, name, &ScreenState::name);
    return found != states.end() ? &*found : nullptr;
}

bool EnterScreenState(platform::Engine& engine, const ScreenState& state) {
    // Init is a stepwise sequence; running it to its end here, without stepping frames, makes the
    // save and the resources available to prepare.
    platform::Sequence init = Common::Singleton::Init();
    while (init.MoveNext()) {
    }
    state.prepare(Common::Singleton::Get().saveData);
    // Saved before the load, so the stored save and the one in memory agree when the scene starts.
    Common::Singleton::Get().Save();
    // Drops what an earlier state left on the finger, such as the long hold of "backpack-tip",
    // which would otherwise press into this scene.
    Finger().Clear();
    platform::TouchInput::SetSource(&Finger());
    if (!engine.LoadNow(state.scene)) return false;
    // Running is asked before each step, so the wait ends on the first frame that qualifies and
    // act isn't delayed further.
    for (int frame = 0; frame < kSceneStartLimit && !Running(engine, state.scene); ++frame) Step(engine, 1);
    // The loop ends on success and on the frame limit alike, so the result is asked for once more.
    if (!Running(engine, state.scene)) {
        platform::Log::Error("ScreenStates: \"" + state.name + "\" never got " + state.scene + " running");
        return false;
    }
    // Calling an empty std::function throws, hence the test.
    if (state.act) state.act(engine);
    Step(engine, state.settleFrames);
    return true;
}

}  // namespace kro::content
