// Breaks UTF-8 text into lines at newlines and, given a width, at spaces, where a line may break inside a
// word (Thai words, Chinese and Japanese characters), or between the characters of a too-long word.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine::render
{

class Font;

struct TextLine
{
    std::size_t begin = 0;  // byte offset into the laid-out text
    std::size_t length = 0; // bytes, trailing spaces of a wrapped line left out
    float width = 0;
};

class TextLayout
{
public:
    // Lines of text in font; wrapWidth <= 0 breaks only at newlines. The lines refer into text, which
    // must outlive their use.
    void Build(const Font& font, std::string_view text, float wrapWidth, float lineSpacing = 1.0f);

    const std::vector<TextLine>& Lines() const { return m_lines; }
    float Width() const { return m_width; }
    // First line's full height plus the spaced advance of every further line; 0 for empty text.
    float Height() const { return m_height; }
    float LineAdvance() const { return m_lineAdvance; }

private:
    void BreakParagraph(const Font& font, std::string_view text, std::size_t begin, std::size_t end,
                        float wrapWidth);
    void Emit(const Font& font, std::string_view text, std::size_t begin, std::size_t end);

    std::vector<TextLine> m_lines;
    float m_width = 0;
    float m_height = 0;
    float m_lineAdvance = 0;
};

} // namespace engine::render
