// DottedRing - the geometry of the DottedRing shading kind: round dots along
// a circle in the plane of a flat mesh, kept to where the mesh is.
//
// Called by the mesh renderers for materials shaded as a dotted ring, in
// place of the mesh's own triangles. The plane and its front are those of the
// mesh's first triangle; the centre is moved onto the plane. Dots whose
// centre falls outside every triangle of the mesh are left out, so the mesh's
// outline bounds the ring and the dot count never exceeds what fits on the
// mesh. Allocates nothing: the triangles go to the caller's list.
#pragma once

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"
#include "platform/render/Shading.h"
#include "platform/render/WorldGeometry.h"

namespace platform {

// Appends the dots of a ring of the given radius (world units) around a world centre; look gives the
// dots' colour and lighting.
void AppendDottedRing(const Mesh& mesh, const Mat4& localToWorld, const DottedRingShading& shading,
                      float radius, Vec3 centre, const WorldTriangle& look, WorldGeometry& out);

}  // namespace platform
