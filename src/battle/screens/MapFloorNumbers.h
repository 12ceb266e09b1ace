// MapFloorNumbers - the floor numbers of the failed screen's map, drawn on
// the canvas over the map picture: text inside the map's own 3D set is not
// drawn, so each number is a canvas label that follows its pedestal through
// the map camera's view while the camera pans. Put it on the picture's
// rectangle with numberBase, an inactive label under it, as the template;
// Add is called once per pedestal. A number whose pedestal is out of the
// view is hidden.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace platform {
class Camera;
class SceneObject;
class TextLabel;
class UiRect;
}  // namespace platform

namespace kro::Battle {

class MapFloorNumbers : public platform::ClonedComponent<MapFloorNumbers, platform::Behaviour> {
public:
    // Where a number stands from its pedestal's centre, in world units: in front of it, below what stands on
    // it.
    static constexpr platform::Vec3 NUMBER_OFFSET{0, -0.15F, -1.1F};

    platform::TextLabel* numberBase = nullptr;

    void Add(const platform::Camera& camera, const platform::SceneObject& pedestal, int floorNumber);
    // Moves every number to its pedestal's place in the camera's picture.
    void Place();
    [[nodiscard]] const std::vector<platform::TextLabel*>& Numbers() const { return numbers; }

    void OnLateFrame(float deltaTime) override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    const platform::Camera* camera = nullptr;
    std::vector<const platform::SceneObject*> pedestals;
    std::vector<platform::TextLabel*> numbers;  // numbers[i] belongs to pedestals[i]
};

}  // namespace kro::Battle
