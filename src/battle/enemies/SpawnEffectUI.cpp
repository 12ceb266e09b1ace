/*
 * Keeps spawn warnings on the canvas by moving marker records between a free stack and the showing
 * list. ShowWarning takes the top free record, or copies the prefab when none is left, and
 * UpdateWarnings hands it back once its time has run out. Markers are placed on screen in
 * UpdateWarnings, so a new one gets its position at the next update that has a camera.
 */
#include "battle/enemies/SpawnEffectUI.h"

#include "battle/enemies/WarningMarkerPlacement.h"
#include "platform/core/CloneMap.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

namespace kro::Battle {

void SpawnEffectUI::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(root);
}

void SpawnEffectUI::ShowWarning(const platform::UiImage& prefab, float activeTime,
                                const platform::Vec3& spawnPos) {
    ActiveWarningImage marker;
    if (warningImagePool.empty()) {
        platform::SceneObject& copy = platform::Instantiate(prefab.Object(), &root->Object());
        marker.image = copy.GetComponent<platform::UiImage>();
    } else {
        // A pooled record still holds its last time and position, so both are overwritten below
        // before it is listed.
        marker = warningImagePool.back();
        warningImagePool.pop_back();
    }
    marker.remainTime = activeTime;
    marker.spawnPos = spawnPos;
    activeWarningImages.push_back(marker);
    marker.image->Object().SetActive(true);
}

void SpawnEffectUI::UpdateWarnings(float deltaTime, const platform::Camera* camera,
                                   const platform::Vec2& screenSize, const platform::Vec2& markerSize,
                                   const platform::Vec2& padding) {
    // Walks backwards because erase shifts the later records down; those were already handled, so
    // no marker is skipped.
    for (std::size_t i = activeWarningImages.size(); i-- > 0;) {
        ActiveWarningImage& marker = activeWarningImages[i];
        marker.remainTime -= deltaTime;
        if (marker.remainTime < 0.0F) {
            marker.image->Object().SetActive(false);
            warningImagePool.push_back(marker);
            activeWarningImages.erase(activeWarningImages.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (camera == nullptr) continue;
        const platform::Vec3 screen = camera->WorldToScreen(marker.spawnPos);
        const platform::Vec2 local = platform::ScreenToCanvasPoint(*root, {screen.x, screen.y});
        auto* rect = marker.image->Object().GetComponent<platform::UiRect>();
        rect->SetAnchoredPosition(PlaceWarningMarker(local, screenSize, markerSize, padding));
    }
}

}  // namespace kro::Battle
