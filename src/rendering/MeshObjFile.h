// MeshObjFile - writes a mesh as a Wavefront OBJ text: one object named
// after the mesh, "v" positions, "vt" texture coordinates and "vn" normals
// (when the mesh has one per vertex), and "f" faces with 1-based indices.
// Coordinates are written as the engine has them (y up, in the mesh's own
// space, six decimals); faces keep the mesh's index order, so the written
// normals, not the winding, say which side is the front.
#pragma once

#include <ostream>

#include "platform/render/Mesh.h"

namespace Tessel::MeshObjFile {

void Write(const platform::Mesh& mesh, std::ostream& out);

}  // namespace Tessel::MeshObjFile
