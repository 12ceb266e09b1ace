/*
 * Streams a mesh as text in one pass: name, positions, optional attributes, then faces. Write
 * decides once which attributes are complete, and that choice steers both the lines written and
 * the form Corner gives each face index.
 */
#include "rendering/MeshObjFile.h"

#include <array>
#include <cstdio>
#include <string>

namespace Tessel::MeshObjFile {
namespace {

std::string Number(float value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.6f", static_cast<double>(value));
    return text.data();
}

// One number serves all three references because attributes are written one per vertex in the same
// order. Index 0 becomes 1/1/1, 1/1, 1//1 or 1.
std::string Corner(int index, bool hasUv, bool hasNormals) {
    const std::string n = std::to_string(index + 1);
    if (hasUv && hasNormals) return n + "/" + n + "/" + n;
    if (hasUv) return n + "/" + n;
    if (hasNormals) return n + "//" + n;
    return n;
}

}  // namespace

void Write(const platform::Mesh& mesh, std::ostream& out) {
    const std::size_t count = mesh.vertices.size();
    // A partly filled array is left out whole, or faces would refer to entries that do not exist.
    const bool hasUv = mesh.uv.size() == count;
    const bool hasNormals = mesh.normals.size() == count;
    out << "o " << mesh.name << '\n';
    for (const platform::Vec3& v : mesh.vertices)
        out << "v " << Number(v.x) << ' ' << Number(v.y) << ' ' << Number(v.z) << '\n';
    if (hasUv) {
        for (const platform::Vec2& uv : mesh.uv) out << "vt " << Number(uv.x) << ' ' << Number(uv.y) << '\n';
    }
    if (hasNormals) {
        for (const platform::Vec3& n : mesh.normals)
            out << "vn " << Number(n.x) << ' ' << Number(n.y) << ' ' << Number(n.z) << '\n';
    }
    // One or two leftover indices are dropped: 7 indices give 2 faces.
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        out << "f " << Corner(mesh.triangles[i], hasUv, hasNormals) << ' '
            << Corner(mesh.triangles[i + 1], hasUv, hasNormals) << ' '
            << Corner(mesh.triangles[i + 2], hasUv, hasNormals) << '\n';
    }
}

}  // namespace Tessel::MeshObjFile
