/*
 * Opens one font file at the pixel sizes asked for and keeps each opened size in a single
 * process-wide Library, to which the public functions forward. A request passes through the size
 * clamp, the cache, the engine start, the path lookup and the file open, so nothing is loaded
 * before the first text needs it. The first failure turns texts off until another path is set.
 */
#include "platform/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr const char* kFontFile = "DejaVuSans.ttf";
constexpr const char* kFontRoot = "/usr/share/fonts";

// A non-empty environment value wins without a check, so a wrong one only shows when the file is
// opened. The error_code overloads turn a missing font directory into an empty result instead of
// an exception.
std::string FindDefaultFont() {
    if (const char* fromEnvironment = std::getenv("KRO_FONT");
        fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return fromEnvironment;
    }
    std::error_code error;
    const std::filesystem::path usual = std::filesystem::path(kFontRoot) / "truetype/dejavu" / kFontFile;
    if (std::filesystem::exists(usual, error)) return usual.string();
    auto options = std::filesystem::directory_options::skip_permission_denied;
    for (std::filesystem::recursive_directory_iterator it(kFontRoot, options, error), end;
         !error && it != end; it.increment(error)) {
        if (it->path().filename() == kFontFile) return it->path().string();
    }
    return {};
}

class Library {
public:
    ~Library() { CloseAll(); }

    // Closes every face handed out so far, so callers must drop their pointers. An empty path
    // leaves resolved false, which makes the next Path() search again.
    void SetPath(std::string newPath) {
        CloseAll();
        ++generation;
        path = std::move(newPath);
        resolved = !path.empty();
        failed = false;
    }

    const std::string& Path() {
        if (!resolved) {
            path = FindDefaultFont();
            // Set even when nothing was found, so a fruitless directory search is not repeated.
            resolved = true;
        }
        return path;
    }

    [[nodiscard]] unsigned Generation() const { return generation; }

    TTF_Font* Get(int pixelSize) {
        // Tested before the cache: after one failure even sizes already open give nullptr.
        if (failed) return nullptr;
        const int size = std::clamp(pixelSize, 1, 512);
        if (auto found = fonts.find(size); found != fonts.end()) return found->second;
        if (!started) {
            if (TTF_Init() != 0) return Fail(std::string("the font engine did not start: ") + TTF_GetError());
            started = true;
        }
        if (Path().empty()) {
            return Fail(std::string("no font file found (looked for ") + kFontFile + " under " + kFontRoot +
                        "; set KRO_FONT to a .ttf file)");
        }
        TTF_Font* font = TTF_OpenFont(path.c_str(), size);
        if (font == nullptr) return Fail("cannot open the font \"" + path + "\": " + TTF_GetError());
        fonts.emplace(size, font);
        return font;
    }

private:
    TTF_Font* Fail(const std::string& why) {
        Log::Error("FontLibrary: " + why + "; texts are not drawn");
        failed = true;
        return nullptr;
    }

    void CloseAll() {
        // Faces have to be closed while the engine still runs, hence before TTF_Quit.
        for (auto& [size, font] : fonts) TTF_CloseFont(font);
        fonts.clear();
        if (started) TTF_Quit();
        started = false;
    }

    std::map<int, TTF_Font*> fonts;
    unsigned generation = 0;
    std::string path;
    bool resolved = false;
    bool started = false;
    bool failed = false;
};

Library& Instance() {
    static Library library;
    return library;
}

}  // namespace

void FontLibrary::SetFontPath(std::string path) {
    Instance().SetPath(std::move(path));
}

const std::string& FontLibrary::FontPath() {
    return Instance().Path();
}

TTF_Font* FontLibrary::Get(int pixelSize) {
    return Instance().Get(pixelSize);
}

unsigned FontLibrary::Generation() {
    return Instance().Generation();
}

}  // namespace platform
