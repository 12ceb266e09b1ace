// MeshRenderer - draws a mesh at its object's placement with its materials.
//
// The mesh is a shared asset (nullptr draws nothing). Each material slot
// draws the whole mesh once, in slot order (see Renderer); a slot shaded as a
// dotted ring draws the ring's dots on the mesh instead (see DottedRing).
#pragma once

#include <memory>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace platform {

class MeshRenderer : public ClonedComponent<MeshRenderer, Renderer> {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Mesh> meshAsset, std::shared_ptr<Material> material = nullptr);

    std::shared_ptr<Mesh> mesh;

    [[nodiscard]] Bounds LocalBounds() const override;
    void AppendGeometry(WorldGeometry& out, const Camera& camera) const override;
};

// Appends the triangles of a mesh placed by a matrix, all with the look of one material slot (shared by the
// mesh renderers).
void AppendMeshTriangles(const Mesh& mesh, const Mat4& localToWorld, const WorldTriangle& look,
                         WorldGeometry& out);

}  // namespace platform
