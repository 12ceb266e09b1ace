// SceneLoader - scenes by name.
//
// Content registers one builder per scene name ("TitleScene",
// "BackPackScene", "BattleScene"); a builder fills a fresh Scene with its
// objects. Load() asks the engine for the scene; the switch happens at the
// end of the current frame, so the frame that asked finishes in the old scene.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/fwd.h"

namespace platform {

class SceneLoader {
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(const std::string& sceneName, Builder builder);
    [[nodiscard]] static bool Has(std::string_view sceneName);
    [[nodiscard]] static const Builder* Find(std::string_view sceneName);
    [[nodiscard]] static std::vector<std::string> Names();
    static void Clear();

    // Requests a load of the named scene at the end of this frame (the last request of a frame wins).
    static void Load(std::string_view sceneName);
};

}  // namespace platform
