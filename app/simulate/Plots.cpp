/*
 * Draws a batch summary as PNG charts through PLplot, whose drawing calls take no handle and act
 * on the current stream. WritePlots checks for the driver, then runs one draw function per
 * picture. Each of these opens a PlotFile, which makes its own stream the current one, sets up one
 * or more panels and draws in data coordinates. The file is closed when the PlotFile goes out of
 * scope, so all drawing for a picture must happen while that object lives.
 */
#include "app/simulate/Plots.h"

#include <plplot.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace kro::simulate {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDevice = "pngcairo";

// Colour map 0 entries: PLplot draws with indices, we name ours.
enum Colour : PLINT { kBackground = 0, kInk = 1, kBlue = 2, kOrange = 3, kGreen = 4, kGrey = 5 };

bool DeviceAvailable() {
    // PLplot fills arrays its caller provides, as long as the count given in.
    std::array<const char*, 128> menuStorage{};
    std::array<const char*, 128> nameStorage{};
    const char** menus = menuStorage.data();
    const char** names = nameStorage.data();
    // Goes in as the room in both arrays, 128 entries, and comes back as the number of devices
    // PLplot filled in, which bounds the loop below.
    int count = static_cast<int>(nameStorage.size());
    plgDevs(&menus, &names, &count);
    for (int i = 0; i < count; ++i) {
        if (std::strcmp(names[i], kDevice) == 0) return true;
    }
    return false;
}

// One PNG file being drawn: its own PLplot stream from creation to destruction.
class PlotFile {
public:
    // The order matters: device, file name, page size, background and panel grid are settings that
    // plinit reads when it starts the stream, so they have to come before it. Columns and rows
    // split the page into panels.
    PlotFile(const fs::path& file, int columns = 1, int rows = 1) {
        PLINT stream = 0;
        plmkstrm(&stream);
        plsdev(kDevice);
        plsfnam(file.c_str());
        plspage(0, 0, kPlotWidth, kPlotHeight, 0, 0);
        plscol0(kBackground, 255, 255, 255);
        plscol0(kInk, 40, 40, 40);
        plscol0(kBlue, 31, 119, 180);
        plscol0(kOrange, 230, 120, 20);
        plscol0(kGreen, 44, 160, 44);
        plscol0(kGrey, 170, 170, 170);
        plssub(columns, rows);
        plinit();
        plfontld(1);
    }
    // A copy's destructor would call plend1 a second time for one stream, so copying is ruled out.
    PlotFile(const PlotFile&) = delete;
    PlotFile& operator=(const PlotFile&) = delete;
    // Ends the current stream and with it the picture, also when a draw function returns early or
    // throws.
    ~PlotFile() { plend1(); }

    // A new panel with the given ranges, axes, grid and labels.
    static void Panel(double xMin, double xMax, double yMin, double yMax, const std::string& x,
                      const std::string& y, const std::string& title) {
        // Moves on to the next panel of the page, so repeated calls fill the grid from left to
        // right and then downwards.
        pladv(0);
        plvsta();
        plwind(xMin, xMax, yMin, yMax);
        plcol0(kGrey);
        // The grey grid goes first, so that the frame, ticks and numbers drawn next in ink lie on
        // top of it.
        plbox("g", 0, 0, "g", 0, 0);
        plcol0(kInk);
        plbox("bcnst", 0, 0, "bcnstv", 0, 0);
        pllab(x.c_str(), y.c_str(), title.c_str());
    }
};

// A filled rectangle from (left, low) to (right, high).
void Box(double left, double right, double low, double high, Colour colour) {
    // The corners run round the outline, from bottom left up, across and down; a crossed order
    // would fill a bow tie instead of a rectangle.
    const std::array<PLFLT, 4> xs{left, left, right, right};
    const std::array<PLFLT, 4> ys{low, high, high, low};
    plcol0(colour);
    plfill(4, xs.data(), ys.data());
}

// The bar is centred on x: x 3 with width 0.6 covers 2.7 to 3.3.
void Bar(double x, double width, double low, double high, Colour colour) {
    Box(x - width / 2, x + width / 2, low, high, colour);
}

// At least 1, so a summary without floors still gets an axis from 0.5 to 1.5; with 0 both ends
// would be 0.5 and the window would have no width.
double FloorCount(const Summary& summary) {
    return std::max(1.0, static_cast<double>(summary.floors.size()));
}

void Survival(const Summary& summary, const fs::path& file) {
    PlotFile plot(file);
    PlotFile::Panel(0.5, FloorCount(summary) + 0.5, 0, 100, "floor", "% of runs",
                    "Survival over floors: runs that reached and that cleared each floor");
    // Both curves are divided by all played runs, not by the runs that reached the floor. With 200
    // runs, 150 reaching a floor and 90 clearing it, the points are 75 and 45, while ClearRate
    // shows that floor as 60. The lower limit of 1 prevents a division by zero.
    const double runs = std::max(1, summary.PlayedRuns());
    std::vector<PLFLT> floors;
    std::vector<PLFLT> reached;
    std::vector<PLFLT> cleared;
    for (const FloorSummary& floor : summary.floors) {
        floors.push_back(floor.floor);
        reached.push_back(100 * floor.reached / runs);
        cleared.push_back(100 * floor.cleared / runs);
    }
    const auto n = static_cast<PLINT>(floors.size());
    plwidth(3);
    plcol0(kBlue);
    plline(n, floors.data(), reached.data());
    plpoin(n, floors.data(), reached.data(), 17);
    plcol0(kOrange);
    plline(n, floors.data(), cleared.data());
    plpoin(n, floors.data(), cleared.data(), 17);
    plwidth(1);
    // The key sits low on the left, where the curves of the first floors are high.
    plcol0(kBlue);
    // Negative distances place the text inside the frame, 3 and 1.5 character heights above the
    // bottom edge, starting at 3% of the width.
    plmtex("b", -3.0, 0.03, 0.0, "reached");
    plcol0(kOrange);
    plmtex("b", -1.5, 0.03, 0.0, "cleared");
}

void ClearRate(const Summary& summary, const fs::path& file) {
    PlotFile plot(file);
    PlotFile::Panel(0.5, FloorCount(summary) + 0.5, 0, 100, "floor", "% of the runs that reached it",
                    "Clear rate per floor, with its 95% interval (Wilson)");
    for (const FloorSummary& floor : summary.floors) {
        Bar(floor.floor, 0.6, 0, 100 * floor.ClearRate(), kBlue);
        const Interval interval = floor.ClearInterval();
        const PLFLT x = floor.floor;
        const PLFLT low = 100 * interval.low;
        const PLFLT high = 100 * interval.high;
        plcol0(kInk);
        plwidth(2);
        // plerry takes arrays, so the single error bar is passed as three arrays of length 1.
        plerry(1, &x, &low, &high);
        plwidth(1);
    }
}

// Draws one panel on the PlotFile the caller has open. The first pass finds the highest upper
// quartile to scale the axis, starting from 1 so that a batch that earned nothing still has a
// range; the second draws the bars and collects the medians for the line on top.
void QuartileSeries(const Summary& summary, bool money, Colour colour) {
    double top = 1;
    for (const FloorSummary& floor : summary.floors) {
        top = std::max(top, (money ? floor.money : floor.gems).QuartilesOf().upper);
    }
    PlotFile::Panel(0.5, FloorCount(summary) + 0.5, 0, top * 1.15, "floor", money ? "money" : "gems",
                    money ? "Money earned per floor: median, bar from lower to upper quartile"
                          : "Gems earned per floor: median, bar from lower to upper quartile");
    std::vector<PLFLT> floors;
    std::vector<PLFLT> medians;
    for (const FloorSummary& floor : summary.floors) {
        const Quartiles q = (money ? floor.money : floor.gems).QuartilesOf();
        // Equal quartiles would give a bar without height, so it is at least 0.5% of top: with top
        // 400 that is 2 units.
        Bar(floor.floor, 0.5, q.lower, std::max(q.upper, q.lower + top * 0.005), colour);
        floors.push_back(floor.floor);
        medians.push_back(q.median);
    }
    plcol0(kInk);
    plwidth(3);
    plline(static_cast<PLINT>(floors.size()), floors.data(), medians.data());
    plpoin(static_cast<PLINT>(floors.size()), floors.data(), medians.data(), 17);
    plwidth(1);
}

void MoneyAndGems(const Summary& summary, const fs::path& file) {
    // One column of two panels: each QuartileSeries call takes the next one, so money stands above
    // gems.
    PlotFile plot(file, 1, 2);
    QuartileSeries(summary, true, kGreen);
    QuartileSeries(summary, false, kOrange);
}

void WeaponPicks(const Summary& summary, const fs::path& file) {
    PlotFile plot(file);
    // Nothing is sorted here: the first ten entries are taken as they stand, so the title holds
    // only if weaponPurchases is ordered from most bought down.
    const std::size_t shown = std::min<std::size_t>(10, summary.weaponPurchases.size());
    double top = 1;
    for (std::size_t i = 0; i < shown; ++i) {
        top = std::max(top, 100.0 * static_cast<double>(summary.weaponPurchases[i].second) /
                                std::max(1, summary.purchases));
    }
    pladv(0);
    // The left quarter of the page is kept free for the weapon names, which is why this chart sets
    // its own viewport instead of using Panel.
    plvpor(0.25, 0.95, 0.12, 0.88);
    const double rows = std::max(1.0, static_cast<double>(shown));
    plwind(0, top * 1.1, 0.5, rows + 0.5);
    plcol0(kGrey);
    plbox("g", 0, 0, "", 0, 0);
    plcol0(kInk);
    plbox("bcnst", 0, 0, "bc", 0, 0);
    pllab("% of all purchases", "", "Weapon pick rates: the ten most bought weapons");
    for (std::size_t i = 0; i < shown; ++i) {
        const auto& [weapon, count] = summary.weaponPurchases[i];
        // Puts the first weapon at the top: with ten shown, entry 0 sits at y 10 and entry 9 at y
        // 1.
        const auto y = static_cast<double>(shown - i);
        const double share = 100.0 * static_cast<double>(count) / std::max(1, summary.purchases);
        Box(0, share, y - 0.35, y + 0.35, kBlue);
        // Names stand left of the axis, outside the window, where plptex would be clipped.
        plcol0(kInk);
        // The position is a fraction of the axis, which runs from 0.5 to rows + 0.5: y 10 of ten
        // rows becomes 0.95. Justification 1.0 makes each name end at the axis.
        plmtex("lv", 1.0, (y - 0.5) / rows, 1.0, weapon.c_str());
    }
}

// Only floors with deaths get a panel, so Max is asked of non-empty data. The number of such
// floors must be known before the PlotFile is opened, because the grid is fixed there.
void DeathTimes(const Summary& summary, const fs::path& file) {
    std::vector<const FloorSummary*> floors;
    for (const FloorSummary& floor : summary.floors) {
        if (!floor.deathSeconds.Empty()) floors.push_back(&floor);
    }
    const int count = std::max<int>(1, static_cast<int>(floors.size()));
    const int columns = count <= 1 ? 1 : count <= 4 ? 2 : 3;
    // Rounds up, so five floors in three columns need (5 + 2) / 3 = 2 rows.
    const int rows = (count + columns - 1) / columns;
    PlotFile plot(file, columns, rows);
    if (floors.empty()) {
        PlotFile::Panel(0, 1, 0, 1, "seconds survived", "deaths", "Time of death: no run died");
        return;
    }
    for (const FloorSummary* floor : floors) {
        const double last = floor->deathSeconds.Max();
        // The bin width grows by 5 s for each started minute, which keeps the number of bars
        // small. A last death at 130 s gives 15 s bins; 130 / 15 rounds up to 9, and one more
        // makes 10 bins. That death falls into bin 8.
        const double width = std::max(5.0, std::ceil(last / 60.0) * 5.0);  // bins of whole 5 s steps
        const int bins = static_cast<int>(std::ceil((last + 1e-9) / width)) + 1;
        std::vector<long long> heights(static_cast<std::size_t>(bins), 0);
        for (const auto& [seconds, deaths] : floor->deathSeconds.Counts()) {
            heights[static_cast<std::size_t>(std::min(bins - 1, static_cast<int>(seconds / width)))] +=
                deaths;
        }
        const long long highest = *std::max_element(heights.begin(), heights.end());
        PlotFile::Panel(0, bins * width, 0, static_cast<double>(highest) * 1.15 + 0.5, "seconds survived",
                        "deaths", "Time of death, floor " + std::to_string(floor->floor));
        for (int bin = 0; bin < bins; ++bin) {
            Bar((bin + 0.5) * width, width * 0.9, 0,
                static_cast<double>(heights[static_cast<std::size_t>(bin)]), kOrange);
        }
    }
}

}  // namespace

// The driver is checked before the first picture is started. The returned list keeps the order of
// the table below and holds bare file names, which ReportPage uses as image sources.
std::vector<PlotImage> WritePlots(const Summary& summary, const fs::path& folder) {
    if (!DeviceAvailable()) {
        throw std::runtime_error("PLplot cannot write PNG files here: install plplot-driver-cairo");
    }
    const std::vector<std::pair<PlotImage, void (*)(const Summary&, const fs::path&)>> plots{
        {{"survival.png", "Survival over floors"}, Survival},
        {{"clear_rate.png", "Clear rate per floor"}, ClearRate},
        {{"money_gems.png", "Money and gems per floor"}, MoneyAndGems},
        {{"weapon_picks.png", "Weapon pick rates"}, WeaponPicks},
        {{"death_times.png", "Time of death on each floor"}, DeathTimes},
    };
    std::vector<PlotImage> images;
    for (const auto& [image, draw] : plots) {
        draw(summary, folder / image.file);
        images.push_back(image);
    }
    return images;
}

}  // namespace kro::simulate
