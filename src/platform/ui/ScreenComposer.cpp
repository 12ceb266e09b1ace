/*
 * Builds a frame in fixed order: collect and sort the enabled cameras, clear the target to black,
 * run the cameras, then paint the canvases on top. The painter is ended before the cameras run and
 * begun again for the canvases. The draw service only passes the engine's draw step on to the
 * shared composer.
 */
#include "platform/ui/ScreenComposer.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/RenderWorld.h"
#include "platform/ui/StableSortInPlace.h"
#include "platform/ui/UiEventDispatcher.h"

namespace platform {

ScreenComposer& ScreenComposer::Shared() {
    static ScreenComposer composer;
    return composer;
}

void ScreenComposer::Compose(RenderTarget& target) {
    cameras.clear();
    for (RenderWorld* world : RenderWorld::Loaded()) {
        if (world == nullptr) continue;
        for (Camera* camera : world->Cameras()) {
            if (camera->enabled) cameras.push_back(camera);
        }
    }
    // Cameras with a render target come first whatever their drawOrder: an off-screen camera at 5
    // precedes a screen camera at 0. Cameras that tie keep the order in which their worlds list
    // them, so the picture does not flicker between equal ones.
    StableSortInPlace(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        const bool aOffScreen = a->renderTarget != nullptr;
        const bool bOffScreen = b->renderTarget != nullptr;
        if (aOffScreen != bOffScreen) return aOffScreen;
        return a->drawOrder < b->drawOrder;
    });

    Painter& painter = target.GetPainter();
    const Rect whole{0, 0, static_cast<float>(target.Width()), static_cast<float>(target.Height())};
    painter.Begin();
    painter.Fill(whole, Rgba::Black());
    painter.End();
    bool screenCamera = false;
    for (Camera* camera : cameras) {
        if (camera->renderTarget != nullptr) {
            camera->Render();
        } else {
            screenCamera = true;
            camera->RenderTo(target);
        }
    }
    // The flag is not cleared again, so the message appears once per composer even if cameras come
    // and go.
    if (!screenCamera && !reportedNoCamera) {
        reportedNoCamera = true;
        Log::Info(
            "ScreenComposer: no enabled camera draws to the screen; the picture behind the canvases is "
            "black");
    }

    UiEventDispatcher::LoadedCanvases(canvases);
    painter.Begin();
    canvasPainter.Paint(canvases, painter);
    painter.End();
}

// The service is requested for the effect of adding it; the result is not needed.
void ScreenDrawService::Install(Engine& engine) {
    (void)engine.Persistent().Service<ScreenDrawService>();
}

void ScreenDrawService::OnDraw() {
    ScreenComposer::Shared().Compose(RenderTarget::Screen());
}

}  // namespace platform
