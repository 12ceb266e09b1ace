// The battle's result panels, tutorial canvas and stage map set, as the data
// editor would have laid them out in the 1080 x 1920 reference. The battle's
// canvas builder calls these; the map set is a template of the library.
#pragma once

#include <memory>

namespace platform {
class SceneObject;
class UiRect;
}  // namespace platform

namespace kro::Battle {
class AResultCanvas;
class TutorialUI;
}  // namespace kro::Battle

namespace kro::content::battle {

inline constexpr const char* kMapSetTemplate = "Battle.UI.MapSet";
inline constexpr const char* kVictoryBonusIconTemplate = "Battle.UI.VictoryBonusIcon";

// Installs the stage map set template (its camera films into a render target of the process).
void InstallMapSetTemplate();
// Fills a result canvas with its gem total and its panels: earned gems, the stage map (when
// `withMap`) and the backpack picture, revealed in that order. Panels start hidden.
void AddResultPanels(kro::Battle::AResultCanvas& canvas, bool withMap);
// The clear screen's "x2" mark for its gem panel (a cleared stage pays its gems twice); made on first use.
[[nodiscard]] const platform::UiRect& VictoryBonusIconTemplate();
// The tutorial canvas with its finger hint (hidden until the step opens); `tutorial` receives its behaviour.
[[nodiscard]] std::unique_ptr<platform::SceneObject> MakeTutorialCanvas(kro::Battle::TutorialUI*& tutorial);

}  // namespace kro::content::battle
