// FontLibrary - the one typeface the drawing backend writes texts with, opened
// at the pixel sizes asked for.
//
// The face is DejaVuSans.ttf (fonts-dejavu-core), found under
// /usr/share/fonts; the environment variable KRO_FONT or SetFontPath points
// elsewhere. Without a usable font file, texts are skipped: one error line is
// logged and everything else is still drawn. Process-wide; backend only.
#pragma once

#include <string>

// The font library's own name for its font type.
using TTF_Font = struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier)

namespace platform {

class FontLibrary {
public:
    // Replaces the font file (closing every opened size); the next text opens it. Empty: the default again.
    static void SetFontPath(std::string path);
    // The file in use: the one set, else KRO_FONT, else DejaVuSans.ttf under /usr/share/fonts (empty if
    // none).
    [[nodiscard]] static const std::string& FontPath();
    // The face at this pixel size (sizes are clamped to 1 ... 512), or nullptr without a font.
    [[nodiscard]] static TTF_Font* Get(int pixelSize);
    // Counts the font file changes: a face of a later file may be opened at the address of a closed one, so
    // whatever is remembered of a face is keyed by this as well.
    [[nodiscard]] static unsigned Generation();
};

}  // namespace platform
