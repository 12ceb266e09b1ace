/*
 * Turns a mesh into world-space triangles, once for each material slot. AppendGeometry picks the
 * path by the slot's shading kind, and both paths take their look from SlotLook and write to the
 * same WorldGeometry.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/SceneObject.h"
#include "platform/render/DottedRing.h"
#include "platform/render/WorldGeometry.h"

namespace platform {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> meshAsset, std::shared_ptr<Material> material)
    : mesh(std::move(meshAsset)) {
    // A null material adds no entry to the list.
    if (material) sharedMaterials.push_back(std::move(material));
}

Bounds MeshRenderer::LocalBounds() const {
    return mesh ? mesh->GetBounds() : Bounds{};
}

void MeshRenderer::AppendGeometry(WorldGeometry& out, const Camera& /*camera*/) const {
    if (!mesh) return;
    const Mat4 localToWorld = GetTransform().LocalToWorldMatrix();
    for (std::size_t slot = 0; slot < SlotCount(); ++slot) {
        const Material* material = SlotMaterial(slot);
        // A slot without a material takes the plain triangle path below.
        if (material != nullptr && material->shading == ShadingKind::DottedRing) {
            const DottedRingShading& ring = material->dottedRing;
            AppendDottedRing(*mesh, localToWorld, ring, SlotFloat(slot, ring.radiusProperty),
                             Vec3(SlotVector(slot, ring.centreProperty)), SlotLook(slot), out);
        } else {
            AppendMeshTriangles(*mesh, localToWorld, SlotLook(slot), out);
        }
    }
}

void AppendMeshTriangles(const Mesh& mesh, const Mat4& localToWorld, const WorldTriangle& look,
                         WorldGeometry& out) {
    const auto count = static_cast<std::size_t>(mesh.VertexCount());
    // A uv list of another length counts as missing, and the triangles then get uv (0, 0).
    const bool hasUv = mesh.uv.size() == count;
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        // Starts as a copy of the look; position and uv are the parts replaced for each triangle.
        WorldTriangle triangle = look;
        // One bad index drops the whole triangle. The flag is needed because the check sits in the
        // inner loop.
        bool valid = true;
        for (std::size_t k = 0; k < 3; ++k) {
            const int index = mesh.triangles[i + k];
            if (index < 0 || static_cast<std::size_t>(index) >= count) {
                valid = false;
                break;
            }
            const auto v = static_cast<std::size_t>(index);
            // The 1 in w lets the matrix's translation apply.
            triangle.position[k] = Vec3(localToWorld * Vec4(mesh.vertices[v], 1.0F));
            triangle.uv[k] = hasUv ? mesh.uv[v] : Vec2(0);
        }
        if (!valid) continue;
        out.Add(triangle);
    }
}

}  // namespace platform
