// A screen-space canvas in a running engine with a scripted finger, and
// helpers that put widgets on it at pixel rectangles.
#pragma once

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/TouchInput.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

namespace kro::testing {

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Screen::Reset();
        platform::TouchInput::SetSource(&finger);
        canvas = &MakeCanvas("canvas", 0);
    }
    void TearDown() override { platform::TouchInput::SetSource(nullptr); }

    platform::Canvas& MakeCanvas(const char* name, int drawOrder) {
        auto& object = engine.Current().CreateObject(name);
        auto& made = object.AddComponent<platform::Canvas>();
        made.drawOrder = drawOrder;
        return made;
    }

    // A child object of parent with a rectangle of the given size, centred at pos (canvas units from the
    // parent's centre).
    platform::SceneObject& MakeRect(platform::SceneObject& parent, const char* name, platform::Vec2 pos,
                                    platform::Vec2 size) {
        auto& object = parent.CreateChild(name);
        auto& rect = object.AddComponent<platform::UiRect>();
        rect.sizeOffset = size;
        rect.SetAnchoredPosition(pos);
        return object;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(platform::FrameClock::kHeadlessDeltaTime);
    }
    void Tap(platform::Vec2 screenPoint) {
        finger.Tap(screenPoint);
        Frames(2);
    }

    platform::Engine engine;
    platform::ScriptedTouchSource finger;
    platform::Canvas* canvas = nullptr;
};

}  // namespace kro::testing
