// Plots - the report's pictures, drawn with PLplot into PNG files.
//
// One file per question a designer asks: how far runs get (survival over
// floors), how hard each floor is (clear rate with its 95% interval), what a
// floor pays (money and gems: median and quartiles), what players buy (the
// weapons' share of all purchases) and when they die (time of death on each
// floor). Needs PLplot's cairo PNG driver; without it WritePlots throws
// std::runtime_error saying which package to install.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/simulate/Summary.h"

namespace kro::simulate {

struct PlotImage {
    std::string file;  // name inside the folder
    std::string title;
};

inline constexpr int kPlotWidth = 960;
inline constexpr int kPlotHeight = 600;

[[nodiscard]] std::vector<PlotImage> WritePlots(const Summary& summary, const std::filesystem::path& folder);

}  // namespace kro::simulate
