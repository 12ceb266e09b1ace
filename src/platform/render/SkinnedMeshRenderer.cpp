/*
 * Deforms a mesh by its bones and hands the result to the camera pass. AppendGeometry bakes into
 * the cached pose; BakePose first has PrepareSkin compute one matrix per bind pose, then SkinOf
 * blends them for each vertex. Baked data stays in the renderer's space, and the world transform
 * is applied only when triangles are appended. The const methods share mutable buffers, so one
 * renderer must not be baked from two threads at once.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include "platform/core/CloneMap.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace platform {

// The skin matrices, cached pose and error flag are left out, so a copy rebuilds its own and
// reports bad bones anew. Its bone pointers still name the source's skeleton until RemapReferences
// runs.
SkinnedMeshRenderer::SkinnedMeshRenderer(const SkinnedMeshRenderer& other)
    : ClonedComponent(other),
      sharedMesh(other.sharedMesh),
      bones(other.bones),
      rootBone(other.rootBone),
      localBounds(other.localBounds) {}

void SkinnedMeshRenderer::RemapReferences(const CloneMap& map) {
    for (Transform*& bone : bones) map.RemapInPlace(bone);
    map.RemapInPlace(rootBone);
}

bool SkinnedMeshRenderer::PrepareSkin() const {
    if (!sharedMesh) return false;
    const Mat4 worldToRenderer = GetTransform().WorldToLocalMatrix();
    const std::vector<Mat4>& bindPoses = sharedMesh->bindPoses;
    // Starting from identity is what holds a missing bone's share at rest, and it also discards
    // the matrices of the previous bake.
    skinMatrices.assign(bindPoses.size(), Mat4(1.0F));
    bool missing = false;
    for (std::size_t i = 0; i < bindPoses.size(); ++i) {
        if (i >= bones.size() || bones[i] == nullptr) {
            missing = true;
            continue;
        }
        // Read from right to left: mesh space to bone space, bone to world, world to the
        // renderer's space.
        skinMatrices[i] = worldToRenderer * bones[i]->LocalToWorldMatrix() * bindPoses[i];
    }
    if (missing && !reportedBadBone) {
        reportedBadBone = true;
        Log::Error("SkinnedMeshRenderer '" + Object().name + "': the mesh binds " +
                   std::to_string(bindPoses.size()) +
                   " bones but not all of them are set; those influences stay at rest");
    }
    return true;
}

// Needs skinMatrices filled by PrepareSkin. With weights 0.5 and 0.25 the total is 0.75, so a
// quarter of the identity is added; without it the vertex would shrink towards the renderer's
// origin.
Mat4 SkinnedMeshRenderer::SkinOf(const BoneWeight& w) const {
    Mat4 skin(0.0F);
    float total = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        if (w.weight[k] <= 0) continue;
        const int bone = w.boneIndex[k];
        const bool known = bone >= 0 && static_cast<std::size_t>(bone) < skinMatrices.size();
        if (!known && !reportedBadBone) {
            reportedBadBone = true;
            Log::Error("SkinnedMeshRenderer '" + Object().name + "': a vertex names bone " +
                       std::to_string(bone) + " of " + std::to_string(skinMatrices.size()) +
                       "; that influence stays at rest");
        }
        skin += (known ? skinMatrices[static_cast<std::size_t>(bone)] : Mat4(1.0F)) * w.weight[k];
        total += w.weight[k];
    }
    // Weights that do not add up to 1 leave the rest of the vertex where the renderer holds it.
    if (total < 1.0F) skin += Mat4(1.0F) * (1.0F - total);
    return skin;
}

void SkinnedMeshRenderer::BakePose(Mesh& out) const {
    if (!PrepareSkin()) {
        out.Clear();
        return;
    }
    const Mesh& mesh = *sharedMesh;
    const std::size_t count = mesh.vertices.size();
    // Normals, tangents and weights count only with exactly one entry per vertex. Otherwise
    // normals and tangents come out empty, and a mesh without weights keeps its rest shape.
    const bool hasNormals = mesh.normals.size() == count;
    const bool hasTangents = mesh.tangents.size() == count;
    const bool hasWeights = mesh.boneWeights.size() == count;
    out.name = mesh.name;
    out.vertices.resize(count);
    out.normals.resize(hasNormals ? count : 0);
    out.tangents.resize(hasTangents ? count : 0);
    out.uv = mesh.uv;
    out.triangles = mesh.triangles;
    out.boneWeights.clear();
    out.bindPoses.clear();
    for (std::size_t v = 0; v < count; ++v) {
        const Mat4 skin = hasWeights ? SkinOf(mesh.boneWeights[v]) : Mat4(1.0F);
        out.vertices[v] = Vec3(skin * Vec4(mesh.vertices[v], 1.0F));
        // The 3 x 3 part drops the translation, which must not affect directions. Blended matrices
        // can change lengths, hence the normalising below; a tangent's w is carried over
        // unrotated.
        const glm::mat3 turn(skin);
        if (hasNormals) out.normals[v] = glm::normalize(turn * mesh.normals[v]);
        if (hasTangents) {
            const Vec4& t = mesh.tangents[v];
            out.tangents[v] = Vec4(glm::normalize(turn * Vec3(t)), t.w);
        }
    }
    out.ComputeBounds();
}

Bounds SkinnedMeshRenderer::LocalBounds() const {
    // Zero extents on all axes mean the bounds are unset, even if a centre was given.
    if (localBounds.extents != Vec3(0) || !sharedMesh) return localBounds;
    return sharedMesh->GetBounds();
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    const Transform& around = rootBone != nullptr ? *rootBone : GetTransform();
    return LocalBounds().Transformed(around.LocalToWorldMatrix());
}

void SkinnedMeshRenderer::AppendGeometry(WorldGeometry& out, const Camera& /*camera*/) const {
    BakePose(pose);
    if (pose.vertices.empty()) return;
    const Mat4 localToWorld = GetTransform().LocalToWorldMatrix();
    // The pose is baked once above and appended again for each material slot.
    for (std::size_t slot = 0; slot < SlotCount(); ++slot) {
        AppendMeshTriangles(pose, localToWorld, SlotLook(slot), out);
    }
}

}  // namespace platform
