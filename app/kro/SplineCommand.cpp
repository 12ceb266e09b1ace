// kro spline - builds the mesh swept along a spline described in a JSON
// file (layout in rendering/SplineDocument.h) and writes it as a Wavefront
// OBJ file.
//
// Exit code 0 when the file was written; 1 when the description cannot be
// read or is wrong (the message names the member at fault) or the OBJ file
// cannot be written.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/kro/Commands.h"
#include "platform/render/Mesh.h"
#include "rendering/MeshObjFile.h"
#include "rendering/SplineDocument.h"
#include "rendering/SplineMeshComponent.h"
#include "rendering/SplineMeshGenerator.h"

namespace kro::app {
namespace {

struct SplineOptions {
    std::string nodes;
    std::string out;
};

SplineOptions options;

void Attach(CLI::App& app) {
    CLI::App* command = app.add_subcommand("spline", "Sweep a mesh along a spline and write it as OBJ");
    command->add_option("--nodes", options.nodes, "JSON file with the spline's nodes and profile")
        ->required();
    command->add_option("--out", options.out, "OBJ file to write")->required();
}

int Run() {
    std::ifstream input(options.nodes);
    if (!input) {
        std::cerr << "spline: cannot read \"" << options.nodes << "\"" << std::endl;
        return 1;
    }
    std::stringstream text;
    text << input.rdbuf();
    platform::Mesh mesh;
    mesh.name = "SplineMesh";
    try {
        const auto spline = Tessel::SplineDocument::Build(text.str());
        Tessel::SplineMeshGenerator::GenerateMeshData(*spline->GetComponent<Tessel::SplineMeshComponent>(),
                                                      mesh);
    } catch (const Tessel::SplineDocumentError& error) {
        std::cerr << "spline: " << options.nodes << ": " << error.what() << std::endl;
        return 1;
    }
    std::ofstream file(options.out, std::ios::trunc);
    Tessel::MeshObjFile::Write(mesh, file);
    file.flush();
    if (!file) {
        std::cerr << "spline: cannot write \"" << options.out << "\"" << std::endl;
        return 1;
    }
    std::cout << "spline: " << mesh.VertexCount() << " vertices, " << mesh.TriangleCount() << " triangles -> "
              << options.out << std::endl;
    return 0;
}

const CommandRegistration registration{"spline", Attach, Run};

}  // namespace
}  // namespace kro::app
