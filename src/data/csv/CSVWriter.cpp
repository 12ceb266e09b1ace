/*
 * Writes rows to a file in one of two modes picked by a single flag: ASCII output is added after
 * what the file already holds, UTF-8 output replaces it and starts with a byte-order mark. Both
 * public functions go through Write, which adds the extension, opens the stream, writes the rows
 * and turns a stream failure into an exception.
 */
#include "data/csv/CSVWriter.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

namespace Tessel::Common {

namespace {

std::filesystem::path WithExtension(const std::filesystem::path& fileName) {
    std::filesystem::path path = fileName;
    // Appends to the name instead of replacing an extension, so "table.v2" becomes "table.v2.csv"
    // and keeps its ".v2".
    path += ".csv";
    return path;
}

// One "?" per character that ASCII cannot hold; characters beyond the basic
// plane count twice, as they take two code units in the editors' text.
std::string ToAscii(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out.push_back(static_cast<char>(lead));
            ++i;
            continue;
        }
        std::size_t length = 1;
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
        }
        out += length == 4 ? "??" : "?";
        // Steps over the whole sequence, so a three-byte character gives one "?" and not three. A
        // sequence cut off at the end moves i past the size, which ends the loop.
        i += length;
    }
    return out;
}

void WriteRows(std::ofstream& stream, const CSVRows& rows, bool ascii) {
    for (const CSVRow& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0) stream << ',';
            stream << (ascii ? ToAscii(row[c]) : row[c]);
        }
        stream << '\n';
    }
}

bool Write(const CSVRows& rows, const std::filesystem::path& fileName, bool ascii) {
    const std::filesystem::path path = WithExtension(fileName);
    const auto mode = ascii ? std::ios::binary | std::ios::app : std::ios::binary | std::ios::trunc;
    std::ofstream stream(path, mode);
    if (!stream) throw std::runtime_error("cannot open " + path.string() + ": " + std::strerror(errno));
    if (!ascii) stream << "\xEF\xBB\xBF";
    WriteRows(stream, rows, ascii);
    // Closing flushes the buffered rows, so a late failure such as a full disk shows only in the
    // check after it.
    stream.close();
    if (!stream) throw std::runtime_error("cannot write " + path.string());
    return true;
}

}  // namespace

bool CSVWriter::SaveCSV(const CSVRows& textArray, const std::filesystem::path& fileName) {
    return Write(textArray, fileName, true);
}

bool CSVWriter::SaveCSVUTF8(const CSVRows& textArray, const std::filesystem::path& fileName) {
    return Write(textArray, fileName, false);
}

}  // namespace Tessel::Common
