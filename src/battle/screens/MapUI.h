// MapUI - the failed screen's stage map: shown only when the run ended with
// the player's death. The map set is created out of the battle camera's view
// and built for the stage being played; on show its camera pans over
// DAIZA_INTERVAL per floor to the pedestal where the player fell (a battle
// tween, stepped by the scene's tween system).
#pragma once

#include "battle/screens/AContentRoot.h"
#include "platform/core/Math.h"
#include "platform/core/Sequence.h"

namespace kro::Common {
struct StageData;
}  // namespace kro::Common

namespace kro::Battle {

class MapFloorNumbers;
class MapRendererRoot;

class MapUI : public platform::ClonedComponent<MapUI, AContentRoot>, public IResultCanvasContentRoot {
public:
    static constexpr platform::Vec3 MAPRENDERER_HIDEPOS{0, 300, 0};
    static constexpr float DAIZA_INTERVAL = 1.5F;                // world units between pedestals
    static constexpr float ENEMYRENDERER_ROTATION = 3.9269907F;  // a yaw, radians (225 degrees)
    static constexpr float kCameraMoveTime = 1.5F;               // seconds

    const MapRendererRoot* mapRendererItemsPrefab = nullptr;  // template of the map set
    MapRendererRoot* mapRendererItems = nullptr;              // the instance, once set up
    MapFloorNumbers* floorNumbers = nullptr;                  // the pedestals' numbers over the picture

    [[nodiscard]] bool ShouldActivate(SystemBaseItems& systemBaseItems) override;
    void SetupContentUI(SystemBaseItems& systemBaseItems) override;
    void OnShow(SystemBaseItems& systemBaseItems) override;

    // Builds the pedestals of the stage; false (pedestals so far kept, error logged) when an enemy
    // template has no character look.
    bool SetupMapRenderer(const kro::Common::StageData& stage, int currentFloor);
    [[nodiscard]] platform::Sequence MapCameraMoveIE(float cameraMoveTime, int currentFloor);

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::Battle
