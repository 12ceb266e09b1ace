// SkinnedMeshRenderer - a mesh deformed by a skeleton of scene objects, on
// the CPU by linear blend skinning.
//
// Each vertex follows up to four bones: its position is the weighted sum of
// bone_i.LocalToWorld * bindPose_i * vertex. bones are the placement nodes of
// the skeleton (inside the same template, remapped when copied); a missing
// bone or an index past the list leaves that share of the vertex at rest with
// the renderer, reported once. BakePose writes the current deformed pose into
// a mesh in the renderer's own space (positions, normals, tangents; uv and
// triangles copied), which is what vertex-animation baking samples; drawing
// uses the same pose. Bounds are localBounds around the root bone (or the
// renderer's object without one).
#pragma once

#include <memory>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace platform {

class Transform;

class SkinnedMeshRenderer : public ClonedComponent<SkinnedMeshRenderer, Renderer> {
public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer& other);
    SkinnedMeshRenderer& operator=(const SkinnedMeshRenderer&) = delete;
    ~SkinnedMeshRenderer() override = default;

    std::shared_ptr<Mesh> sharedMesh;
    std::vector<Transform*> bones;
    Transform* rootBone = nullptr;
    Bounds localBounds;  // around the root bone; empty: the mesh's own bounds

    void BakePose(Mesh& out) const;

    [[nodiscard]] Bounds LocalBounds() const override;
    [[nodiscard]] Bounds WorldBounds() const override;
    void AppendGeometry(WorldGeometry& out, const Camera& camera) const override;
    void RemapReferences(const CloneMap& map) override;

private:
    // Fills skinMatrices (bone world * bind pose, in the renderer's space); false when no mesh.
    bool PrepareSkin() const;
    // The blended skin matrix of one vertex's weights.
    [[nodiscard]] Mat4 SkinOf(const BoneWeight& weights) const;

    mutable std::vector<Mat4> skinMatrices;
    mutable Mesh pose;  // the pose drawn last, reused between frames
    mutable bool reportedBadBone = false;
};

}  // namespace platform
