// ReportFolder - the report as files: the plots and index.html, which shows
// the summary table and every plot (each referenced by its file name, so the
// folder can be moved or published as it is).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/simulate/Plots.h"
#include "app/simulate/Summary.h"

namespace kro::simulate {

[[nodiscard]] std::string ReportPage(const Summary& summary, const std::vector<PlotImage>& images);
// Writes the plots and index.html into the folder, which must exist.
void WriteReportFolder(const Summary& summary, const std::filesystem::path& folder);

}  // namespace kro::simulate
