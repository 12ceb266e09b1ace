/*
 * Follows each finger from touch to lift through a small table of presses, where a slot without a
 * target is free. A touch that begins is hit-tested against freshly laid out canvases and claims a
 * slot; later phases find that slot by finger id and move or end the press. Callbacks run in the
 * middle of this and may lead back to Forget, so slots are filled before a press begins and
 * emptied before it ends.
 */
#include "platform/ui/UiEventDispatcher.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TouchInput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Pressable.h"
#include "platform/ui/StableSortInPlace.h"

namespace platform {
namespace {

// The nearest pressable widget on the object or one of its ancestors.
Pressable* PressableAbove(const SceneObject& object) {
    for (const SceneObject* node = &object; node != nullptr; node = node->Parent()) {
        if (auto* pressable = node->GetComponent<Pressable>()) return pressable;
    }
    return nullptr;
}

// The nearest draggable widget strictly above the given one.
Pressable* DraggerAbove(const Pressable& pressed) {
    // Starts at the parent, so a widget is not its own dragger. The nearest draggable is returned
    // even if it is not interactable; Move checks that and then leaves the press where it is.
    for (const SceneObject* node = pressed.Object().Parent(); node != nullptr; node = node->Parent()) {
        if (auto* pressable = node->GetComponent<Pressable>();
            pressable != nullptr && pressable->WantsDrag()) {
            return pressable;
        }
    }
    return nullptr;
}

}  // namespace

void UiEventDispatcher::Add(Canvas& canvas) {
    canvases.push_back(&canvas);
}

void UiEventDispatcher::Remove(Canvas& canvas) {
    std::erase(canvases, &canvas);
}

void UiEventDispatcher::LoadedCanvases(std::vector<Canvas*>& out, Scene* fallback) {
    out.clear();
    auto take = [&out](Scene* scene) {
        if (scene == nullptr) return;
        if (const auto* dispatcher = scene->FindService<UiEventDispatcher>()) {
            for (Canvas* canvas : dispatcher->canvases) {
                if (canvas->IsRoot()) out.push_back(canvas);
            }
        }
    };
    Engine* engine = Engine::Instance();
    // Either of the engine's two scenes, or no scene, gathers both, the current one first. Another
    // scene, or a missing engine, leaves just the fallback.
    if (engine != nullptr &&
        (fallback == nullptr || fallback == &engine->Current() || fallback == &engine->Persistent())) {
        take(&engine->Current());
        take(&engine->Persistent());
    } else {
        take(fallback);
    }
    // Stability matters for equal drawOrder: the canvases keep the order they were gathered in, so
    // the hit test, which runs backwards, reaches those of the persistent scene first.
    StableSortInPlace(out.begin(), out.end(),
                      [](const Canvas* a, const Canvas* b) { return a->drawOrder < b->drawOrder; });
    for (Canvas* canvas : out) canvas->Refresh();
}

bool UiEventDispatcher::HandlesInput() const {
    Engine* engine = Engine::Instance();
    if (engine == nullptr) return true;
    // With an engine, the persistent scene's dispatcher gives way as soon as the current scene has
    // its own, so a touch is not handled twice.
    if (&GetScene() == &engine->Current()) return true;
    return &GetScene() == &engine->Persistent() &&
           engine->Current().FindService<UiEventDispatcher>() == nullptr;
}

Pressable* UiEventDispatcher::FindTarget(Vec2 point) {
    // Cleared on each call, so that Begin reports only a refusal from this very hit test.
    refused = nullptr;
    LoadedCanvases(orderScratch, &GetScene());
    visitScratch.clear();
    for (const Canvas* canvas : orderScratch) WalkCanvas(*canvas, visitScratch);
    // Reverse iterators rather than a reversed view: clang 14 (the fuzz build) cannot compile the view.
    for (auto it = visitScratch.rbegin(); it != visitScratch.rend(); ++it) {
        const UiVisit& visit = *it;
        if (!visit.blocksTouches) continue;
        UiWidget* widget = visit.widget;
        if (widget == nullptr) continue;
        auto* pressable = dynamic_cast<Pressable*>(widget);
        if (pressable == nullptr && !widget->CatchesTouches()) continue;
        if (!widget->ContainsScreenPoint(point)) continue;
        if (pressable == nullptr) {
            pressable = PressableAbove(widget->Object());
            if (pressable == nullptr) return nullptr;  // a plain graphic swallows the touch
        }
        if (pressable->IsInteractable()) return pressable;
        // Keeps the first one met, which is the topmost, and lets the search go on beneath it. It
        // stays set even if a plain graphic further down swallows the touch.
        if (refused == nullptr) refused = pressable;
    }
    return nullptr;
}

UiEventDispatcher::Press* UiEventDispatcher::Find(int fingerId) {
    for (Press& press : presses) {
        if (press.target != nullptr && press.fingerId == fingerId) return &press;
    }
    return nullptr;
}

void UiEventDispatcher::Begin(int fingerId, Vec2 point) {
    // The finger id still holds a press, so that one is ended as not lifted before a new one
    // starts; otherwise two slots would share the id.
    if (Press* stale = Find(fingerId)) End(*stale, point, false);
    Pressable* target = FindTarget(point);
    // The topmost widget there could not act: it hears of it, whatever under it takes the touch (a scroll
    // view holding a disabled button still scrolls).
    if (refused != nullptr) refused->OnPressRefused(point);
    if (target == nullptr) return;
    // With all five slots taken the touch is dropped, and its later phases find no press.
    for (Press& press : presses) {
        if (press.target != nullptr) continue;
        press = Press{fingerId, target, point, point, false};
        target->OnPressBegan(point);
        return;
    }
}

void UiEventDispatcher::Move(Press& press, Vec2 point) {
    const Vec2 delta = point - press.last;
    press.last = point;
    // Measured from where the press began, not from the last position: moves of 8 and then 5
    // pixels the same way make 13 and pass the threshold of 12. The flag is never reset during a
    // press, so a hand-over is tried once.
    if (!press.dragged && glm::length(point - press.start) > kDragThreshold) {
        press.dragged = true;
        if (!press.target->WantsDrag()) {
            if (Pressable* dragger = DraggerAbove(*press.target);
                dragger != nullptr && dragger->IsInteractable()) {
                // The old target hears of an end that does not count as a lift before the dragger
                // hears of its beginning.
                press.target->OnPressEnded(point, false);
                press.target = dragger;
                dragger->OnPressBegan(press.start);
                // The dragger starts at the original touch point and gets the whole distance so
                // far as its first move, so nothing travelled below the threshold is lost.
                // Returning here keeps the last delta from being sent twice.
                dragger->OnPressMoved(point, point - press.start);
                return;
            }
        }
    }
    if (delta != Vec2(0)) press.target->OnPressMoved(point, delta);
}

void UiEventDispatcher::End(Press& press, Vec2 point, bool lifted) {
    Pressable* target = press.target;
    // Emptied before the callback, hence the copy of the target: whatever OnPressEnded sets off
    // finds the slot free.
    press = Press{};
    // True only for a finger lifted while still over the widget; a cancelled touch gives false
    // wherever it is.
    target->OnPressEnded(point, lifted && target->ContainsScreenPoint(point));
}

void UiEventDispatcher::OnInput() {
    if (!HandlesInput()) return;
    const int count = TouchInput::TouchCount();
    for (int i = 0; i < count; ++i) {
        const Touch touch = TouchInput::GetTouch(i);
        switch (touch.phase) {
            case TouchPhase::Began:
                Begin(touch.fingerId, touch.position);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (Press* press = Find(touch.fingerId)) Move(*press, touch.position);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (Press* press = Find(touch.fingerId))
                    End(*press, touch.position, touch.phase == TouchPhase::Ended);
                break;
        }
    }
}

void UiEventDispatcher::Forget(const Pressable& widget) {
    for (Press& press : presses) {
        if (press.target == &widget) press = Press{};
    }
}

void UiEventDispatcher::ForgetPresses(const Pressable& widget, Scene* scene) {
    // A press is held by the widget's own scene or by the current scene's dispatcher (see HandlesInput). The
    // current scene is asked for through the null-safe accessor: this also runs while the engine tears down.
    for (Scene* holder : {scene, Engine::CurrentScene()}) {
        if (holder == nullptr) continue;
        if (auto* dispatcher = holder->FindService<UiEventDispatcher>()) dispatcher->Forget(widget);
    }
}

}  // namespace platform
