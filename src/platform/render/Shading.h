// Shading - how the drawing backend paints a material beyond its flat colour.
//
// A material is Flat unless content picks another kind and names the shader
// properties that drive it; those names are the game's data, read from the
// renderer's property block first and the material second (like "_Color").
// - DottedRing: instead of its mesh, a flat mesh shows a ring of round dots
//   of the material's colour, evenly spaced along a circle in the mesh's
//   plane; only dots on the mesh are drawn, the rest of the mesh is clear.
// - BackdropBlur: the mesh blurs what was drawn behind it, then its colour is
//   blended over the blurred picture.
#pragma once

namespace platform {

enum class ShadingKind { Flat = 0, DottedRing = 1, BackdropBlur = 2 };

struct DottedRingShading {
    int radiusProperty = 0;  // float: the circle's radius, world units (0 or less: no ring)
    int centreProperty = 0;  // vector: the circle's centre, world position (w unused)
    float dotRadius = 0.1F;  // world units
    // Wanted distance between neighbouring dots along the circle, world units; the dot count is rounded so
    // that the dots close the ring with equal gaps.
    float dotSpacing = 0.5F;
};

struct BackdropBlurShading {
    // float: the blur's reach in pixels of a screen referenceHeight pixels high, so the look does not
    // depend on the window size (0 or less: no blur).
    int strengthProperty = 0;
    float referenceHeight = 1920;
};

}  // namespace platform
