// The entry points over the text formats: CSV, the save document, splines, Base64.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "data/csv/CSVReader.h"
#include "data/csv/Parse.h"
#include "data/save/Base64.h"
#include "data/save/SaveDocument.h"
#include "data/save/SaveSanitiser.h"
#include "fuzz/targets/ParserTargets.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Mesh.h"
#include "rendering/SplineDocument.h"
#include "rendering/SplineMeshComponent.h"
#include "rendering/SplineMeshGenerator.h"

namespace kro::fuzz {

namespace {

// Sweeping is linear in the rings; beyond this many an input only costs time, not coverage.
constexpr double kRingsWorthSweeping = 2000;

// Aborts in every build, where an assert would vanish under NDEBUG.
void Require(bool holds) {
    if (!holds) std::abort();
}

// FormatError is the one accepted refusal; any other exception escapes and counts as a fault. Each
// parser has its own try block, so a cell refused as an integer is still tried as a float.
void ParseCells(const Tessel::Common::CSVRows& rows) {
    for (const auto& row : rows) {
        for (const std::string& cell : row) {
            try {
                (void)Tessel::Common::Parse::ParseInt(cell);
            } catch (const Tessel::Common::FormatError&) {
            }
            try {
                // A number too large for a float must be refused, not returned as infinity.
                Require(std::isfinite(Tessel::Common::Parse::ParseFloat(cell)));
            } catch (const Tessel::Common::FormatError&) {
            }
        }
    }
}

}  // namespace

void FuzzCsvReader(Input input, std::string_view /*sheet*/) {
    const std::string_view text = AsText(input);
    const auto plain = Tessel::Common::CSVReader::LoadCSV(text);
    // Each line must give exactly one row, so the reader may neither drop nor merge lines, blank
    // ones included.
    Require(plain.size() == Tessel::Common::CSVReader::SplitLines(text).size());
    ParseCells(plain);
    ParseCells(Tessel::Common::CSVReader::LoadCSVRevice(text));
}

// Only the first read may refuse the input. Everything after it lies outside the try block, so an
// exception there is a fault.
void FuzzSaveDocument(Input input, std::string_view /*sheet*/) {
    using Common::SaveDocument;
    Common::SaveData save;
    try {
        save = SaveDocument::Read(AsText(input));
    } catch (const Common::SaveDocumentError&) {
        return;
    }
    // What `kro save show` prints of a document the reader took.
    (void)nlohmann::ordered_json::parse(AsText(input)).dump(2);
    (void)Common::SanitiseSaveData(save, nullptr);
    // Sanitising must settle in one pass: the second has to report nothing left to change.
    Require(Common::SanitiseSaveData(save, nullptr).empty());
    // What the game writes, it reads back to the same text.
    const std::string written = SaveDocument::Write(save);
    Require(SaveDocument::Write(SaveDocument::Read(written)) == written);
}

void FuzzSplineDocument(Input input, std::string_view /*sheet*/) {
    std::unique_ptr<platform::SceneObject> spline;
    try {
        spline = Tessel::SplineDocument::Build(AsText(input));
    } catch (const Tessel::SplineDocumentError&) {
        return;
    }
    const auto& component = *spline->GetComponent<Tessel::SplineMeshComponent>();
    // Length over density estimates the ring count: 500 / 0.25 gives 2000, which is still swept,
    // while anything above is skipped.
    if (static_cast<double>(component.totalDistance) / component.splineDensity > kRingsWorthSweeping) return;
    platform::Mesh mesh;
    Tessel::SplineMeshGenerator::GenerateMeshData(component, mesh);
    for (const auto& vertex : mesh.vertices) {
        Require(std::isfinite(vertex.x) && std::isfinite(vertex.y) && std::isfinite(vertex.z));
    }
}

void FuzzBase64(Input input, std::string_view /*sheet*/) {
    const std::string_view text = AsText(input);
    // Accepted text must be the one canonical spelling of its bytes. "QR==" carries stray bits
    // after the byte of "QQ==", so a decoder that took it would fail here.
    if (const auto bytes = Common::DecodeBase64(text)) Require(Common::EncodeBase64(*bytes) == text);
    const auto back = Common::DecodeBase64(Common::EncodeBase64(input));
    // The four-iterator form compares lengths too, so a truncated result fails.
    Require(back && std::equal(back->begin(), back->end(), input.begin(), input.end()));
}

}  // namespace kro::fuzz
