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

#include "content/Game.h"
#include "content/states/ScreenStates.h"
#include "data/save/Singleton.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/TouchInput.h"
#include "platform/render/Screen.h"
#include "platform/storage/DataDirectory.h"
#include "support/CanvasCheck.h"
#include "support/TempDir.h"

namespace kro::scenario {
namespace {

struct ScreenSize {
    int width;
    int height;
};

class ScreenLayout : public ::testing::TestWithParam<std::tuple<std::string, ScreenSize>> {
protected:
    void SetUp() override {
        platform::Screen::SetSize(std::get<1>(GetParam()).width, std::get<1>(GetParam()).height);
        platform::SetDataDirectory(dataDir.Path());
        Common::Singleton::ResetForTesting();
        platform::Random::Seed(1234);
        engine = std::make_unique<platform::Engine>();
        content::InstallGame();
    }
    void TearDown() override {
        platform::TouchInput::SetSource(nullptr);
        engine.reset();
        Common::Singleton::ResetForTesting();
        platform::SetDataDirectory({});
        platform::Screen::Reset();
    }

    kro::testing::TempDir dataDir;
    std::unique_ptr<platform::Engine> engine;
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

}  // namespace
}  // namespace kro::scenario
