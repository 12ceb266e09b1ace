/*
 * Holds the stateless steps of baking a clip: sizing and naming its textures, flattening poses
 * into records, and running the kernel that writes them. A caller appends one pose per texture row
 * to the same record list and then writes the textures. The kernel finds a record as row x
 * vertexCount + column, so the poses must be appended in row order and each must have exactly
 * vertexCount vertices.
 */
#include "rendering/VertexAnimationBake.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "rendering/VertexInfoKernel.h"

namespace Tessel::VertexAnimationBake {

// Doubles from 1 until n is reached, so a power of two maps to itself. n must not exceed 2^30, the
// largest power of two an int can hold.
int NextPowerOfTwo(int n) {
    int power = 1;
    while (power < n) power *= 2;
    return power;
}

int FramesFor(float clipLength) {
    // In whole milliseconds: a float quotient of a length that is a whole multiple of the step (0.25 s is
    // 5 steps) can land just below the whole number, and the truncation would lose a step.
    const long long lengthMs = std::llround(static_cast<double>(clipLength) * 1000.0);
    const long long stepMs = std::llround(static_cast<double>(kSampleStep) * 1000.0);
    // A 0.8 s clip gives 800 / 50 = 16 and stays at 16 rows; 1.0 s gives 20 and rounds up to 32. A
    // clip shorter than one step gives 0, which becomes 1 row.
    return NextPowerOfTwo(static_cast<int>(std::max(0LL, lengthMs / stepMs)));
}

std::string TextureName(std::string_view objectName, std::string_view clipName, std::string_view suffix) {
    std::string name;
    name.reserve(objectName.size() + clipName.size() + suffix.size() + 2);
    name.append(objectName).append(".").append(clipName).append(".").append(suffix);
    return name;
}

BakedClipTextures CreateTextures(std::string_view objectName, std::string_view clipName, int vertexCount,
                                 int frames) {
    const int width = NextPowerOfTwo(vertexCount);
    BakedClipTextures textures;
    textures.clipName = std::string(clipName);
    textures.frames = frames;
    // The three textures share one size, so a given texel stands for the same vertex and sample in
    // each of them.
    textures.position =
        std::make_shared<HalfTexture>(TextureName(objectName, clipName, "posTex"), width, frames);
    textures.normal =
        std::make_shared<HalfTexture>(TextureName(objectName, clipName, "normTex"), width, frames);
    textures.tangent =
        std::make_shared<HalfTexture>(TextureName(objectName, clipName, "tangentTex"), width, frames);
    return textures;
}

platform::SkinnedMeshRenderer* FindSkinnedRenderer(const platform::SceneObject& object) {
    return object.GetComponentInChildren<platform::SkinnedMeshRenderer>();
}

void AppendRecords(const platform::Mesh& pose, std::vector<VertInfo>& records) {
    const std::size_t count = pose.vertices.size();
    // Normals and tangents count only when there is one per vertex; an array of another length is
    // ignored whole rather than read past its end.
    const bool hasNormals = pose.normals.size() == count;
    const bool hasTangents = pose.tangents.size() == count;
    for (std::size_t v = 0; v < count; ++v) {
        VertInfo record;
        record.position = pose.vertices[v];
        if (hasNormals) record.normal = pose.normals[v];
        if (hasTangents) record.tangent = platform::Vec3(pose.tangents[v]);
        records.push_back(record);
    }
}

bool WriteTextures(KernelProgram& program, std::span<const VertInfo> records, int vertexCount,
                   BakedClipTextures& textures) {
    const int kernel = program.FindKernel(kVertexInfoKernel);
    if (kernel < 0) return false;
    RecordBuffer buffer(records.size(), sizeof(VertInfo));
    // The early returns come before anything is bound, so they leave nothing to unbind.
    if (!buffer.SetData(records)) return false;
    program.SetInt(kVertCountBinding, vertexCount);
    program.SetBuffer(kernel, kInfoBinding, &buffer);
    program.SetTexture(kernel, kOutPosition, textures.position.get());
    program.SetTexture(kernel, kOutNormal, textures.normal.get());
    program.SetTexture(kernel, kOutTangent, textures.tangent.get());
    const platform::Vec3i group = program.ThreadGroupSize(kernel);
    // The + 1 covers the remainder that integer division drops: 1500 vertices in groups of 8 give
    // 187 + 1 = 188 groups, or 1504 threads. An exact multiple gets a spare group, whose threads
    // the kernel turns away.
    const bool dispatched =
        program.Dispatch(kernel, vertexCount / group.x + 1, textures.frames / group.y + 1, 1);
    // The buffer dies here and the textures belong to the caller: the program keeps no pointer to either.
    program.SetBuffer(kernel, kInfoBinding, nullptr);
    for (const char* output : {kOutPosition, kOutNormal, kOutTangent})
        program.SetTexture(kernel, output, nullptr);
    return dispatched;
}

}  // namespace Tessel::VertexAnimationBake
