/*
 * Declares the flags shared by the subcommands and, after parsing, applies them to process-wide
 * state: random source, log, data directory and font.
 */
#include "app/kro/CommonOptions.h"

#include <cstdlib>
#include <filesystem>

#include "content/AssetsDirectory.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/FontLibrary.h"
#include "platform/storage/DataDirectory.h"

namespace kro::app {

// CLI11 keeps references to these fields and fills them while parsing, so the options object must
// outlive the parse; the commands pass file-level objects.
void AddCommonOptions(CLI::App& command, CommonOptions& options) {
    command.add_option("--seed", options.seed, "Seed of the random source (same seed, same run)");
    command.add_option("--data-dir", options.dataDir, "Folder of the save store and the analytics outbox")
        ->check(kNonEmptyFolder);
    command.add_option("--frames", options.frames, "Stop after this many frames")
        ->check(CLI::NonNegativeNumber);
    command.add_flag("--quiet", options.quiet, "Print only summaries and errors, not the game's log lines");
}

void ApplyCommonOptions(const CommonOptions& options) {
    platform::Random::Seed(options.seed);
    platform::Log::SetQuiet(options.quiet);
    if (!options.dataDir.empty()) platform::SetDataDirectory(options.dataDir);
    // An installed game brings its typeface along; KRO_FONT still points elsewhere.
    const std::filesystem::path font = content::AssetsDirectory() / "fonts" / "DejaVuSans.ttf";
    // KRO_FONT counts as set even when empty; without the bundled file the font path is left
    // alone.
    if (std::getenv("KRO_FONT") == nullptr && std::filesystem::exists(font))
        platform::FontLibrary::SetFontPath(font);
}

}  // namespace kro::app
