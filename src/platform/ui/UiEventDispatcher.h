// UiEventDispatcher - the scene's list of canvases and the turning of touches
// into presses on widgets.
//
// Canvases list themselves while active. In the engine's input step the
// dispatcher of the current scene (or, when that has none, the one of the
// scene kept across loads) lays out the root canvases of both scenes, and for
// every finger that touches down finds the topmost widget under it, front to
// back in drawing order (higher drawOrder first): a pressable widget that
// is interactable takes the press; one that is not, or any widget whose canvas
// groups do not block touches, is skipped; a graphic that catches touches
// hands the press to the nearest pressable widget on its object or above it
// (skipping on if that one is not interactable), or swallows it when there is
// none. The press then follows the finger until it lifts. Presses move to a
// draggable widget above the pressed one (a scroll view) once the finger
// travels more than kDragThreshold pixels.
#pragma once

#include <array>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/SceneService.h"
#include "platform/ui/CanvasWalk.h"

namespace platform {

class Canvas;
class Pressable;

class UiEventDispatcher : public SceneService {
public:
    static constexpr float kDragThreshold = 12.0F;

    explicit UiEventDispatcher(Scene& owner) : SceneService(owner) {}

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    [[nodiscard]] const std::vector<Canvas*>& Canvases() const noexcept { return canvases; }

    void OnInput() override;

    // The pressable widget a touch at this point would press now (nullptr: none, or swallowed). When the
    // topmost pressable widget there cannot act, that widget is told of the refusal when the touch begins,
    // whatever lies under it takes the touch.
    [[nodiscard]] Pressable* FindTarget(Vec2 screenPoint);
    // Drops every press held on the widget, without callbacks (the widget is going away).
    void Forget(const Pressable& widget);
    static void ForgetPresses(const Pressable& widget, Scene* scene);

    // The root canvases of the loaded scenes in drawing order, laid out for the current screen.
    static void LoadedCanvases(std::vector<Canvas*>& out, Scene* fallback = nullptr);

private:
    struct Press {
        int fingerId = -1;
        Pressable* target = nullptr;
        Vec2 start{0, 0};
        Vec2 last{0, 0};
        bool dragged = false;
    };
    [[nodiscard]] bool HandlesInput() const;
    void Begin(int fingerId, Vec2 point);
    static void Move(Press& press, Vec2 point);
    static void End(Press& press, Vec2 point, bool lifted);
    Press* Find(int fingerId);

    std::vector<Canvas*> canvases;
    std::array<Press, 5> presses{};
    std::vector<Canvas*> orderScratch;
    std::vector<UiVisit> visitScratch;
    Pressable* refused = nullptr;  // of the last FindTarget
};

}  // namespace platform
