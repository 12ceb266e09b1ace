// ScreenComposer - composes one frame of the screen: every enabled camera of
// the loaded scenes that renders into a render target first (so panels can
// show their pictures), then the cameras that render to the screen in
// increasing depth, then the screen-space canvases over them.
//
// Part of the drawing backend: the window front end composes every frame
// through ScreenDrawService, `kro snapshot` once at the end of its run. With
// no camera for the screen the picture behind the canvases is black (one log
// line). Allocates nothing per frame once warm, apart from new texts and
// textures to upload.
#pragma once

#include <vector>

#include "platform/core/SceneService.h"
#include "platform/ui/CanvasPainter.h"

namespace platform {

class Camera;
class Engine;
class RenderTarget;

class ScreenComposer {
public:
    // Draws the frame into the target (normally RenderTarget::Screen()).
    void Compose(RenderTarget& target);

    [[nodiscard]] static ScreenComposer& Shared();

private:
    std::vector<Camera*> cameras;
    std::vector<Canvas*> canvases;
    CanvasPainter canvasPainter;
    bool reportedNoCamera = false;
};

// Composes RenderTarget::Screen() in the draw step of every frame. It lives in
// the engine's scene kept across loads, which exists for the engine's whole
// life; Install adds it there (once).
class ScreenDrawService : public SceneService {
public:
    explicit ScreenDrawService(Scene& owner) : SceneService(owner) {}
    static void Install(Engine& engine);
    void OnDraw() override;
};

}  // namespace platform
