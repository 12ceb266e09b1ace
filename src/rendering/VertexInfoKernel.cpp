/*
 * Copies vertex records into three textures, one texel per vertex and sample. The builder declares
 * the bindings by name while the thread body reads them by position, so the order of the declared
 * lists and the body's indices must change together.
 */
#include "rendering/VertexInfoKernel.h"

#include "rendering/VertInfo.h"

namespace Tessel {
namespace {

void WriteVertexInfo(const KernelBindings& bindings, const platform::Vec3i& id) {
    const int vertCount = bindings.ints[0];
    const RecordBuffer& info = *bindings.buffers[0];
    // Without the column check a surplus thread would read into the next sample: with 3 vertices,
    // thread (3, 0) would compute index 3, which is vertex 0 of sample 1.
    if (id.x >= vertCount || info.Stride() != sizeof(VertInfo)) return;
    const auto index =
        static_cast<std::size_t>(id.y) * static_cast<std::size_t>(vertCount) + static_cast<std::size_t>(id.x);
    if (index >= info.Count()) return;
    const auto record = info.Read<VertInfo>(index);
    bindings.textures[0]->SetTexel(id.x, id.y, platform::Vec4(record.position, 1.0F));
    bindings.textures[1]->SetTexel(id.x, id.y, platform::Vec4(record.normal, 1.0F));
    bindings.textures[2]->SetTexel(id.x, id.y, platform::Vec4(record.tangent, 1.0F));
}

}  // namespace

std::shared_ptr<KernelProgram> MakeVertexInfoProgram() {
    auto program = std::make_shared<KernelProgram>("VertexInfoTextureGen");
    KernelDeclaration kernel;
    kernel.name = kVertexInfoKernel;
    kernel.threadGroupSize = {8, 8, 1};
    kernel.ints = {kVertCountBinding};
    kernel.buffers = {kInfoBinding};
    // This order is what makes textures[0] the position, [1] the normal and [2] the tangent in the
    // body.
    kernel.textures = {kOutPosition, kOutNormal, kOutTangent};
    kernel.body = WriteVertexInfo;
    program->AddKernel(std::move(kernel));
    return program;
}

}  // namespace Tessel
