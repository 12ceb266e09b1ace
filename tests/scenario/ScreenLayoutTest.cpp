// Every screen state the gallery pictures, played in the real scenes at
// picture sizes across the range `kro play` accepts (portrait 9:16 to 9:21,
// from the smallest readable size up), and walked by the canvas checker: no
// text over another, none bigger than its rectangle, no button covered or off
// the screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "battle/screens/AContentRoot.h"
#include "content/Game.h"
#include "content/states/ScreenStates.h"
#include "data/save/Singleton.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TouchInput.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/storage/DataDirectory.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "support/CanvasCheck.h"
#include "support/TempDir.h"

namespace kro::scenario {
namespace {

struct ScreenSize {
    int width;
    int height;
};

// A fresh game on a screen of the given size, ready to enter a state.
class GameOnScreen {
protected:
    explicit GameOnScreen(ScreenSize size) {
        platform::Screen::SetSize(size.width, size.height);
        platform::SetDataDirectory(dataDir.Path());
        Common::Singleton::ResetForTesting();
        platform::Random::Seed(1234);
        engine = std::make_unique<platform::Engine>();
        content::InstallGame();
    }
    ~GameOnScreen() {
        platform::TouchInput::SetSource(nullptr);
        engine.reset();
        Common::Singleton::ResetForTesting();
        platform::SetDataDirectory({});
        platform::Screen::Reset();
    }
    GameOnScreen(const GameOnScreen&) = delete;
    GameOnScreen& operator=(const GameOnScreen&) = delete;

    kro::testing::TempDir dataDir;
    std::unique_ptr<platform::Engine> engine;
};

class ScreenLayout : public ::testing::TestWithParam<std::tuple<std::string, ScreenSize>>,
                     public GameOnScreen {
protected:
    ScreenLayout() : GameOnScreen(std::get<1>(GetParam())) {}
};

TEST_P(ScreenLayout, NothingOverlapsOverflowsOrCoversAButton) {
    const content::ScreenState* state = content::FindScreenState(std::get<0>(GetParam()));
    ASSERT_NE(state, nullptr);
    ASSERT_TRUE(content::EnterScreenState(*engine, *state));
    // Damage numbers rise and fade over each other by design; the gunman's own bar has a canvas above them.
    EXPECT_THAT(kro::testing::CheckLoadedCanvases({"DamageTextCanvas"}), ::testing::IsEmpty());
}

// The phone's reference size, the default window, common phones, and the corners of the accepted range.
const std::vector<ScreenSize> kSizes{
    {1080, 1920}, {540, 960}, {720, 1280},  {720, 1600},  {1080, 2400},
    {360, 640},   {360, 840}, {2304, 4096}, {1755, 4095},
};

std::vector<std::string> StateNames() {
    std::vector<std::string> names;
    for (const content::ScreenState& state : content::ScreenStates()) names.push_back(state.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryState, ScreenLayout,
                         ::testing::Combine(::testing::ValuesIn(StateNames()), ::testing::ValuesIn(kSizes)),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param);
                             std::erase(name, '-');
                             const ScreenSize size = std::get<1>(info.param);
                             return name + "_" + std::to_string(size.width) + "x" +
                                    std::to_string(size.height);
                         });

// The result screens stand over the dimmed arena with the gunman at its centre: the backdrops of the
// panels shown side by side must close the row, or he shows through between them.
class ResultPanels : public ::testing::TestWithParam<std::tuple<std::string, ScreenSize>>,
                     public GameOnScreen {
protected:
    ResultPanels() : GameOnScreen(std::get<1>(GetParam())) {}
};

TEST_P(ResultPanels, ShownPanelsBackdropsAreOpaqueAndLeaveNoGapBetweenThem) {
    ASSERT_TRUE(content::EnterScreenState(*engine, *content::FindScreenState(std::get<0>(GetParam()))));
    std::vector<std::pair<float, float>> spans;  // screen x from, to of each shown backdrop, left to right
    for (const auto& root : engine->Current().Roots()) {
        if (auto* canvas = root->GetComponent<platform::Canvas>()) canvas->Refresh();  // lays the row out
        for (const Battle::AContentRoot* panel : root->GetComponentsInChildren<Battle::AContentRoot>(false)) {
            if (panel->bg == nullptr || !panel->bg->Object().ActiveInHierarchy()) continue;
            const auto* image = panel->bg->Object().GetComponent<platform::UiImage>();
            ASSERT_NE(image, nullptr) << panel->Object().name;
            EXPECT_FLOAT_EQ(image->color.a, 1.0F) << panel->Object().name;
            const auto corners = panel->bg->WorldCorners();
            spans.emplace_back(std::min(corners[0].x, corners[2].x), std::max(corners[0].x, corners[2].x));
        }
    }
    ASSERT_GE(spans.size(), 2U) << "the screen shows its panels side by side";
    std::ranges::sort(spans);
    for (std::size_t i = 1; i < spans.size(); ++i) EXPECT_NEAR(spans[i].first, spans[i - 1].second, 1.0F);
}

INSTANTIATE_TEST_SUITE_P(ResultScreens, ResultPanels,
                         ::testing::Combine(::testing::Values("result-clear", "result-failed-nogems"),
                                            ::testing::Values(ScreenSize{1080, 1920}, ScreenSize{360, 840})),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param);
                             std::erase(name, '-');
                             return name + "_" + std::to_string(std::get<1>(info.param).width);
                         });

// The scenes' cameras and canvases meet a taller phone the same way (both keep their width), so what the
// canvas places over the world stays over it, and the world's edges stay on the screen.
class WorldUnderCanvas : public ::testing::TestWithParam<ScreenSize>, public GameOnScreen {
protected:
    WorldUnderCanvas() : GameOnScreen(GetParam()) {}

    // A screen point (pixels), in canvas units from the screen's centre.
    [[nodiscard]] static platform::Vec2 InCanvasUnits(const platform::Vec2& screen) {
        const platform::Vec2 centre(static_cast<float>(platform::Screen::Width()) * 0.5F,
                                    static_cast<float>(platform::Screen::Height()) * 0.5F);
        return (screen - centre) / platform::ExpandScale();
    }
    [[nodiscard]] static platform::Vec2 Projected(const platform::Vec3& world) {
        return platform::Vec2(platform::Camera::Main()->WorldToScreen(world));
    }
};

TEST_P(WorldUnderCanvas, TheUpgradeButtonStaysUnderItsBox) {
    ASSERT_TRUE(content::EnterScreenState(*engine, *content::FindScreenState("title")));
    const platform::SceneObject* box = engine->Current().Find("UpgradeBox");
    const platform::SceneObject* button = engine->Current().Find("UpgradeButton");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(button, nullptr);
    const platform::Vec2 foot = InCanvasUnits(Projected(box->GetTransform().Position()));
    const platform::Vec2 buttonCentre = InCanvasUnits(platform::Vec2(button->GetTransform().Position()));
    // Where they meet on the phone's reference screen: the button's centre just below the box's foot.
    EXPECT_NEAR(buttonCentre.x, foot.x, 20.0F);
    EXPECT_NEAR(buttonCentre.y, foot.y - 62.0F, 20.0F);
}

TEST_P(WorldUnderCanvas, TheBackpacksDropAreasStayWhollyOnTheScreen) {
    ASSERT_TRUE(content::EnterScreenState(*engine, *content::FindScreenState("backpack")));
    for (const char* name : {"SellArea", "RotateArea"}) {
        SCOPED_TRACE(name);
        const platform::SceneObject* area = engine->Current().Find(name);
        ASSERT_NE(area, nullptr);
        platform::Bounds bounds;
        bool any = false;
        for (const platform::Renderer* renderer : area->GetComponentsInChildren<platform::Renderer>(false)) {
            if (!any) bounds = renderer->WorldBounds();
            bounds.Encapsulate(renderer->WorldBounds());
            any = true;
        }
        ASSERT_TRUE(any);
        for (const float x : {bounds.Min().x, bounds.Max().x}) {
            const platform::Vec3 screen =
                platform::Camera::Main()->WorldToScreen({x, bounds.center.y, bounds.center.z});
            EXPECT_GE(screen.x, 0.0F);
            EXPECT_LE(screen.x, static_cast<float>(platform::Screen::Width()));
        }
    }
}

// Where the arena's side walls (their inner faces, on the ground) land across the battle's screen, as
// fractions of its width: the gunman sees as far to the sides on a taller phone.
std::pair<float, float> SideWallsAcrossTheScreen(ScreenSize size) {
    struct Game : GameOnScreen {
        explicit Game(ScreenSize size) : GameOnScreen(size) {}
        using GameOnScreen::engine;
    } game(size);
    EXPECT_TRUE(content::EnterScreenState(*game.engine, *content::FindScreenState("battle")));
    const auto across = [&game](const char* name, bool maxSide) {
        const platform::SceneObject* wall = game.engine->Current().Find(name);
        EXPECT_NE(wall, nullptr) << name;
        if (wall == nullptr) return 0.0F;
        const platform::Bounds bounds = wall->GetComponent<platform::Renderer>()->WorldBounds();
        const float x = maxSide ? bounds.Max().x : bounds.Min().x;
        const platform::Vec3 screen = platform::Camera::Main()->WorldToScreen({x, 0.0F, bounds.center.z});
        return screen.x / static_cast<float>(platform::Screen::Width());
    };
    return {across("WallWest", true), across("WallEast", false)};
}

TEST(BattleCamera, ATallerPhoneSeesTheArenasSidesWhereTheReferenceScreenDoes) {
    const auto reference = SideWallsAcrossTheScreen({1080, 1920});
    const auto taller = SideWallsAcrossTheScreen({1080, 2520});
    EXPECT_LT(reference.first, reference.second);
    EXPECT_NEAR(taller.first, reference.first, 0.01F);
    EXPECT_NEAR(taller.second, reference.second, 0.01F);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WorldUnderCanvas, ::testing::ValuesIn(kSizes), [](const auto& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
});

}  // namespace
}  // namespace kro::scenario
