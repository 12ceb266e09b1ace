// UiRawImage - a whole texture, or the picture of a render target (a
// camera's view shown in a panel), stretched over its rectangle and tinted
// by its colour. uvRect picks the part of the texture shown (0 ... 1). A
// render target, when set, wins over the texture; neither draws nothing.
#pragma once

#include <memory>

#include "platform/render/Rect.h"
#include "platform/ui/UiWidget.h"

namespace platform {

class RenderTarget;
class Texture;

class UiRawImage : public ClonedComponent<UiRawImage, UiGraphic> {
public:
    std::shared_ptr<Texture> texture;
    RenderTarget* renderTarget = nullptr;  // not owned
    platform::Rect uvRect{0, 0, 1, 1};

    void AppendDraw(UiDrawList& out, const UiDrawState& state) const override;
};

}  // namespace platform
