// Greedy line breaking measured with the font's shaped advances, so wrapping matches what is drawn.
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/Font.h"
#include "engine/text/LineBreak.h"
#include "engine/text/Utf8.h"

namespace engine::render
{

void TextLayout::Build(const Font& font, std::string_view text, float wrapWidth, float lineSpacing)
{
    m_lines.clear();
    m_width = 0;
    m_height = 0;
    m_lineAdvance = font.LineHeight() * lineSpacing;
    if (text.empty()) return;
    engine::text::CheckUtf8(text, "drawn text");

    std::size_t start = 0;
    while (start <= text.size())
    {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::size_t paragraphEnd = end;
        if (paragraphEnd > start && text[paragraphEnd - 1] == '\r') --paragraphEnd;
        BreakParagraph(font, text, start, paragraphEnd, wrapWidth);
        if (end == text.size()) break;
        start = end + 1;
    }
    for (const TextLine& line : m_lines)
        m_width = std::max(m_width, line.width);
    m_height = font.LineHeight() + m_lineAdvance * static_cast<float>(m_lines.size() - 1);
}

void TextLayout::Emit(const Font& font, std::string_view text, std::size_t begin, std::size_t end)
{
    m_lines.push_back({begin, end - begin, font.MeasureWidth(text.substr(begin, end - begin))});
}

void TextLayout::BreakParagraph(const Font& font, std::string_view text, std::size_t begin, std::size_t end,
                                float wrapWidth)
{
    if (wrapWidth <= 0 || begin == end || font.MeasureWidth(text.substr(begin, end - begin)) <= wrapWidth)
    {
        Emit(font, text, begin, end);
        return;
    }

    auto width = [&](std::size_t b, std::size_t e) { return font.MeasureWidth(text.substr(b, e - b)); };
    auto trimEnd = [&](std::size_t b, std::size_t e)
    {
        while (e > b && text[e - 1] == ' ')
            --e;
        return e;
    };

    // Each piece (a word, or a part of one where a line may break inside it) is measured on its own and the
    // line's width kept as a running sum; only when that sum comes close to the limit is the whole line
    // measured, since kerning and shaping across pieces shift it by a pixel or two. Measuring every
    // candidate line whole made long paragraphs slow.
    const float margin = std::max(2.0f, 0.15f * static_cast<float>(font.PixelSize()));
    std::size_t lineBegin = begin;
    std::size_t lineEnd = begin; // end of the last piece that fits
    float lineWidth = 0;         // running sum up to lineEnd
    std::size_t i = begin;
    while (i < end)
    {
        // The next word with the spaces before it.
        std::size_t wordBegin = i;
        while (wordBegin < end && text[wordBegin] == ' ')
            ++wordBegin;
        std::size_t wordEnd = wordBegin;
        while (wordEnd < end && text[wordEnd] != ' ')
            ++wordEnd;
        if (wordBegin == end) break; // only trailing spaces left

        std::vector<std::string_view> pieces =
            engine::text::WordPieces(text.substr(wordBegin, wordEnd - wordBegin));
        std::size_t from = i; // where the next piece's measure starts: the spaces before the word go with it
        for (std::size_t k = 0; k < pieces.size();)
        {
            const std::size_t pieceBegin = static_cast<std::size_t>(pieces[k].data() - text.data());
            const std::size_t pieceEnd = pieceBegin + pieces[k].size();
            const float withPiece = lineWidth + width(from, pieceEnd);
            const bool fits = withPiece <= wrapWidth - margin ||
                              (withPiece <= wrapWidth + margin && width(lineBegin, pieceEnd) <= wrapWidth);
            if (fits)
            {
                lineEnd = pieceEnd;
                lineWidth = withPiece;
                from = pieceEnd;
                ++k;
                continue;
            }
            if (lineEnd > lineBegin)
            {
                // The piece moves to a new line; the spaces before it are dropped.
                Emit(font, text, lineBegin, trimEnd(lineBegin, lineEnd));
                lineBegin = pieceBegin;
                lineEnd = pieceBegin;
                lineWidth = 0;
                from = pieceBegin;
                continue;
            }
            // A piece wider than the whole line: cut it between its characters, at least one per line.
            const std::vector<std::string_view> characters = engine::text::CharacterPieces(pieces[k]);
            std::size_t cut = pieceBegin + characters.front().size();
            for (std::size_t c = 1; c < characters.size(); ++c)
            {
                const std::size_t next = cut + characters[c].size();
                if (width(lineBegin, next) > wrapWidth) break;
                cut = next;
            }
            if (cut < pieceEnd)
            {
                Emit(font, text, lineBegin, cut);
                lineBegin = cut;
                lineEnd = cut;
                lineWidth = 0;
                from = cut;
                // The rest of the piece goes on the next line, and is cut again if it must be.
                pieces[k] = text.substr(cut, pieceEnd - cut);
            }
            else
            {
                lineEnd = pieceEnd;
                lineWidth = width(lineBegin, pieceEnd);
                from = pieceEnd;
                ++k;
            }
        }
        i = wordEnd;
    }
    // An all-space paragraph still takes its line.
    if (lineEnd > lineBegin || lineBegin == begin) Emit(font, text, lineBegin, trimEnd(lineBegin, lineEnd));
}

} // namespace engine::render
