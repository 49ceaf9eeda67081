/*
 * Splits text into lines in two passes: breakLines() cuts it at newlines, and breakParagraph()
 * wraps each non-empty piece by measuring what is left, cutting one line off the front and
 * repeating. SDL_ttf counts characters while string views cut at bytes, so bytesOfCharacters()
 * converts between them.
 */
#include "platform/text_layout.h"

#include <SDL_ttf.h>

namespace gv {

namespace {

// The byte length of the first `characters` UTF-8 characters of `text`.
size_t bytesOfCharacters(std::string_view text, int characters) {
    size_t at = 0;
    for (int n = 0; n < characters && at < text.size(); ++n) {
        // Bytes of the form 10xxxxxx continue a character, so one character of "éa" gives 2 bytes.
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return at;
}

void breakParagraph(TTF_Font* font, std::string_view paragraph, int width, std::vector<std::string>& lines) {
    while (!paragraph.empty()) {
        const std::string rest(paragraph);
        int extent = 0, count = 0;
        if (TTF_MeasureUTF8(font, rest.c_str(), width, &extent, &count) != 0 || bytesOfCharacters(paragraph, count) >= paragraph.size()) {
            lines.emplace_back(paragraph);
            return;
        }
        // At least one character is taken even when none fits, or the loop would never end.
        size_t fits = bytesOfCharacters(paragraph, std::max(count, 1));
        size_t next = fits;
        // Looks one byte past the fit: with "ab cd" and two characters fitting, the space at index
        // 2 still ends the line "ab".
        if (const size_t space = paragraph.substr(0, fits + 1).rfind(' '); space != std::string_view::npos && space > 0) {
            fits = space;
            next = space + 1;
        }
        lines.emplace_back(paragraph.substr(0, fits));
        paragraph.remove_prefix(next);
        while (!paragraph.empty() && paragraph.front() == ' ') paragraph.remove_prefix(1);
    }
}

}  // namespace

std::vector<std::string> breakLines(TTF_Font* font, std::string_view text, int width) {
    std::vector<std::string> lines;
    while (true) {
        const size_t end = text.find('\n');
        const std::string_view paragraph = text.substr(0, end);
        // An empty piece still yields a line, so "a\n" gives "a" and "".
        if (paragraph.empty() || width <= 0) lines.emplace_back(paragraph);
        else breakParagraph(font, paragraph, width, lines);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace gv
