// WorldPass - the drawing backend's camera pass: one camera's view of the
// renderers of the loaded scenes, into a render target.
//
// Renderers hand over world-space triangles; the pass moves them into the
// camera's view, drops back faces (unless double-sided), clips them at the
// near plane, projects them into the camera's viewport, sorts them from far
// to near (painter's order: no depth buffer; triangles spanning much depth
// are cut into smaller ones first; marks lying on a surface sort a little
// nearer, so they stay over it) and paints them flat-shaded by
// their colour and a fixed key light from above; triangles that blur their
// backdrop blur the picture drawn so far under them first. Objects whose layer the
// camera's culling mask leaves out, or whose bounds are outside the view, are
// skipped. A camera with a setup problem draws nothing (one log line).
#pragma once

namespace platform {

class Camera;
class RenderTarget;

class WorldPass {
public:
    static void Draw(const Camera& camera, RenderTarget& target);
};

}  // namespace platform
