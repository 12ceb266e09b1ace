// Every screen state the gallery pictures, played in the real scenes and
// walked by the canvas checker: no text over another, none bigger than its
// rectangle, no button covered or off the screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/Game.h"
#include "content/states/ScreenStates.h"
#include "data/save/Singleton.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/TouchInput.h"
#include "platform/storage/DataDirectory.h"
#include "support/CanvasCheck.h"
#include "support/TempDir.h"

namespace kro::scenario {
namespace {

class ScreenLayout : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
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
    }

    kro::testing::TempDir dataDir;
    std::unique_ptr<platform::Engine> engine;
};

TEST_P(ScreenLayout, NothingOverlapsOverflowsOrCoversAButton) {
    const content::ScreenState* state = content::FindScreenState(GetParam());
    ASSERT_NE(state, nullptr);
    ASSERT_TRUE(content::EnterScreenState(*engine, *state));
    EXPECT_THAT(kro::testing::CheckLoadedCanvases(), ::testing::IsEmpty());
}

std::vector<std::string> StateNames() {
    std::vector<std::string> names;
    for (const content::ScreenState& state : content::ScreenStates()) names.push_back(state.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryState, ScreenLayout, ::testing::ValuesIn(StateNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace kro::scenario
