// SpawnEffectUI - the battle canvas of spawn warnings: a marker per large
// enemy group, shown for a while over the group's spawn point, or on the
// screen's inset border in the direction of a point off screen.
//
// Markers are copies of the battle resources' warning image made under
// `root` on first need and recycled through warningImagePool for the life of
// the scene; activeWarningImages are the ones showing. EnemySpawnSystem
// shows and updates them (it receives this canvas from the scene's Canvases).
#pragma once

#include <vector>

#include "battle/ui/ABattleCanvas.h"
#include "platform/core/Math.h"

namespace platform {
class Camera;
class UiImage;
class UiRect;
}  // namespace platform

namespace kro::Battle {

struct ActiveWarningImage {
    float remainTime = 0.0F;  // seconds left
    platform::UiImage* image = nullptr;
    platform::Vec3 spawnPos{0, 0, 0};  // world position of the spawn point
};

class SpawnEffectUI : public platform::ClonedComponent<SpawnEffectUI, ABattleCanvas> {
public:
    platform::UiRect* root = nullptr;                  // parent of the markers
    std::vector<ActiveWarningImage> warningImagePool;  // a stack: the back is the top
    std::vector<ActiveWarningImage> activeWarningImages;

    // Shows a marker for activeTime seconds at spawnPos, from the pool or a new copy of prefab.
    void ShowWarning(const platform::UiImage& prefab, float activeTime, const platform::Vec3& spawnPos);
    // Counts the markers down, returns expired ones to the pool and places the others
    // (last first) inside the screen inset by the marker's size plus padding.
    // Without a camera the showing markers keep their place.
    void UpdateWarnings(float deltaTime, const platform::Camera* camera, const platform::Vec2& screenSize,
                        const platform::Vec2& markerSize, const platform::Vec2& padding);

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::Battle
