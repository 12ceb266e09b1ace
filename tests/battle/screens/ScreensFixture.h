// The battle fixture with a save that lands in a temporary data directory and
// a fresh analytics outbox, for the result screens, the tutorial and the
// character look. Helpers build widgets (bars, panels) in the engine scene.
#pragma once

#include <string>

#include "../BattleFixture.h"
#include "battle/ui/CommonBar.h"
#include "data/currency/CurrencyType.h"
#include "platform/analytics/EventOutbox.h"
#include "platform/core/Log.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiRect.h"
#include "support/TempDir.h"

namespace kro::Battle::testing {

class ScreensFixture : public BattleFixture {
protected:
    ScreensFixture() {
        platform::PreferencesStore::CloseShared();
        platform::SetDataDirectory(dataDir.Path());
        platform::EventOutbox::Shared().ResetForTests();
        battle().currencyTYpe_Gem = &gemType;
    }
    ~ScreensFixture() override {
        platform::EventOutbox::Shared().ResetForTests();
        platform::PreferencesStore::CloseShared();
        platform::SetDataDirectory({});
    }

    static kro::Common::SaveData& Save() { return kro::Common::Singleton::Current()->saveData; }

    // The ids of the design events recorded so far.
    static std::vector<std::string> DesignEvents() {
        std::vector<std::string> ids;
        for (const auto& event : platform::EventOutbox::Shared().Events()) {
            if (event.kind == "design") ids.push_back(event.id);
        }
        return ids;
    }

    // A rectangle object in the scene (active).
    platform::UiRect& Rect(const std::string& name, platform::SceneObject* parent = nullptr) {
        platform::SceneObject& object =
            parent != nullptr ? parent->CreateChild(name) : engine.Current().CreateObject(name);
        return object.AddComponent<platform::UiRect>();
    }

    CommonBar& Bar() {
        platform::UiRect& root = Rect("Bar");
        auto& bar = root.Object().AddComponent<CommonBar>();
        bar.root = &root;
        bar.animateFill = &Rect("Trailing", &root.Object()).Object().AddComponent<platform::Slider>();
        bar.mainFill = &Rect("Fill", &root.Object()).Object().AddComponent<platform::Slider>();
        bar.SetValue(1.0F);
        return bar;
    }

    kro::testing::TempDir dataDir;
    kro::Common::CurrencyType gemType{"Gem"};
    platform::LogCapture log;
};

}  // namespace kro::Battle::testing
