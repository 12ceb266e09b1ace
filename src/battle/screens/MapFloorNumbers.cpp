/*
 * Keeps canvas labels lined up with pedestals seen by the map camera. Add stores each label and
 * its pedestal at the same index, and Place projects the pedestals into the picture, both right
 * after an addition and on every late frame.
 */
#include "battle/screens/MapFloorNumbers.h"

#include <string>

#include "platform/core/CloneMap.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

namespace kro::Battle {

void MapFloorNumbers::Add(const platform::Camera& mapCamera, const platform::SceneObject& pedestal,
                          int floorNumber) {
    if (numberBase == nullptr) return;
    // One camera serves all numbers, so the latest call's camera is used for every pedestal.
    camera = &mapCamera;
    platform::SceneObject& copy = platform::Instantiate(numberBase->Object(), &Object());
    auto* number = copy.GetComponent<platform::TextLabel>();
    number->text = std::to_string(floorNumber);
    pedestals.push_back(&pedestal);
    numbers.push_back(number);
    Place();
}

void MapFloorNumbers::Place() {
    const auto* picture = Object().GetComponent<platform::UiRect>();
    if (camera == nullptr || picture == nullptr) return;
    const platform::Vec2 size = picture->Size();
    const platform::Vec2 pixels(static_cast<float>(camera->PixelWidth()),
                                static_cast<float>(camera->PixelHeight()));
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const platform::Vec3 seen =
            camera->WorldToScreen(pedestals[i]->GetTransform().Position() + NUMBER_OFFSET);
        const platform::Vec2 place(seen.x / pixels.x, seen.y / pixels.y);
        // The depth test is needed besides the 0 to 1 range, since a point behind the camera can
        // also project into that range.
        const bool inView = seen.z > 0 && place.x >= 0 && place.x <= 1 && place.y >= 0 && place.y <= 1;
        numbers[i]->Object().SetActive(inView);
        if (auto* rect = numbers[i]->Object().GetComponent<platform::UiRect>())
            rect->SetAnchoredPosition((place - platform::Vec2(0.5F, 0.5F)) * size);
    }
}

void MapFloorNumbers::OnLateFrame(float /*deltaTime*/) {
    Place();
}

void MapFloorNumbers::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(numberBase);
    map.RemapInPlace(camera);
    // Both lists are remapped in place, entry by entry, so their shared indices still match.
    for (auto& pedestal : pedestals) map.RemapInPlace(pedestal);
    for (auto& number : numbers) map.RemapInPlace(number);
}

}  // namespace kro::Battle
