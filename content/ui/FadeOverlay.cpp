/*
 * Builds a canvas with an opaque black child stretched over it and returns the FadeLayer that
 * controls both.
 */
#include "content/ui/FadeOverlay.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

namespace kro::content::ui {

Tessel::FadeLayer& BuildFadeOverlay(platform::Scene& scene) {
    platform::SceneObject& object = scene.CreateObject("FadeLayer");
    object.AddComponent<platform::UiRect>();
    object.AddComponent<platform::Canvas>().drawOrder = kFadeSortingOrder;
    auto& group = object.AddComponent<platform::CanvasGroup>();
    platform::SceneObject& cover = object.CreateChild("Cover");
    cover.AddComponent<platform::UiRect>().Stretch();
    cover.AddComponent<platform::UiImage>().color = platform::Rgba{0, 0, 0, 1};
    auto& fade = object.AddComponent<Tessel::FadeLayer>();
    // The fade works on the group's alpha, which covers the whole canvas, so the cover's own
    // colour stays fully opaque and sets only the hue.
    fade.canvasGroup = &group;
    return fade;
}

}  // namespace kro::content::ui
