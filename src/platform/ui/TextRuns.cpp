/*
 * Cuts a string into runs by scanning it from the front, with start marking the first character
 * not yet emitted. A line break or an accepted sprite tag first flushes the pending text, then
 * adds its own run; a refused tag simply stays in the pending text. The runs own no characters, so
 * the string must outlive them.
 */
#include "platform/ui/TextRuns.h"

#include <charconv>

namespace platform {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
    return s;
}

// Reads the inside of a tag ("sprite=3", "sprite name=\"gem\""); false when it is no sprite tag.
bool ParseSpriteTag(std::string_view inside, TextRun& run) {
    inside = Trim(inside);
    constexpr std::string_view kSprite = "sprite";
    if (inside.substr(0, kSprite.size()) != kSprite) return false;
    std::string_view rest = inside.substr(kSprite.size());
    // "sprite=3" names no key and counts as an index. After a space the key is read from the tag,
    // while "sprites=3" leaves "s=3" and fails the test for the equals sign.
    std::string_view key = "index";
    if (!rest.empty() && rest.front() == ' ') {
        rest = Trim(rest);
        const auto equals = rest.find('=');
        if (equals == std::string_view::npos) return false;
        key = Trim(rest.substr(0, equals));
        rest = rest.substr(equals);
    }
    if (rest.empty() || rest.front() != '=') return false;
    const std::string_view value = Unquote(rest.substr(1));
    if (value.empty()) return false;
    // Overwritten before the key is checked, so run means something only when the result is true.
    run = TextRun{TextRun::Kind::Sprite, {}, -1, {}};
    if (key == "name") {
        run.spriteName = value;
        return true;
    }
    if (key != "index") return false;
    int index = -1;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), index);
    // The number must use up the whole value: "3x" is refused. So is a negative one, as -1 marks a
    // sprite picked by name.
    if (error != std::errc() || end != value.data() + value.size() || index < 0) return false;
    run.spriteIndex = index;
    return true;
}

}  // namespace

void SplitTextRuns(std::string_view text, std::vector<TextRun>& out) {
    out.clear();
    std::size_t start = 0;
    auto flush = [&](std::size_t end) {
        if (end > start) out.push_back({TextRun::Kind::Text, text.substr(start, end - start), -1, {}});
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            flush(i);
            out.push_back({TextRun::Kind::LineBreak, {}, -1, {}});
            start = i + 1;
            continue;
        }
        if (text[i] != '<') continue;
        const std::size_t close = text.find('>', i);
        if (close == std::string_view::npos) break;
        TextRun sprite;
        if (ParseSpriteTag(text.substr(i + 1, close - i - 1), sprite)) {
            flush(i);
            out.push_back(sprite);
            start = close + 1;
            // The loop's own step then passes the closing bracket. After a refused tag i stays
            // put, so "<<sprite=3>" still yields the text "<" and sprite 3.
            i = close;
        }
    }
    flush(text.size());
}

}  // namespace platform
