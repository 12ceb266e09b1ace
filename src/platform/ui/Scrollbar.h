// Scrollbar - a handle along a vertical track whose value (0 at the bottom,
// 1 at the top) says how far a scroll view's content is scrolled.
//
// size (0 ... 1) is the handle's share of the track. Setting the value clamps
// it, moves the handle and raises onChanged when it changed. Pressing or
// dragging on the bar while it is pressable moves the handle's centre to the
// finger.
#pragma once

#include "platform/ui/Pressable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class UiRect;

class Scrollbar : public ClonedComponent<Scrollbar, Pressable> {
public:
    UiRect* handleRect = nullptr;
    UiEvent<float> onChanged;

    [[nodiscard]] float Value() const noexcept { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    [[nodiscard]] float Size() const noexcept { return size; }
    void SetSize(float newSize);

    [[nodiscard]] bool WantsDrag() const override { return true; }
    void OnPressBegan(Vec2 screenPoint) override;
    void OnPressMoved(Vec2 screenPoint, Vec2 delta) override;
    void RemapReferences(const CloneMap& map) override;

private:
    void SetFromScreen(Vec2 screenPoint);
    void UpdateVisuals() const;

    float value = 0;
    float size = 0.2F;
};

}  // namespace platform
