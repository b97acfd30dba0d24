// UI text: TrueType fonts, colour, size, alignment, rich-text colour tags, wrapping and best fit.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::ui
{

class GlyphAtlas;

enum class TextAnchor
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class FontStyle
{
    Normal,
    Bold,
};

// Fonts by name ("Regular", "Bold", a language's own) mapped to files, loaded once per pixel size.
class FontLibrary
{
public:
    static void Register(const std::string& name, const std::string& path);
    static std::string PathOf(const std::string& name);
    static render::FontPtr Get(const std::string& nameOrPath, int pixelSize);
    static void Clear();
    // The fonts, by name, that draw a character a label's own font lacks, tried in order ("Regular" stands
    // for "Bold" in a bold label). Only "Regular" at first; a game adds the fonts of its languages.
    static void SetFallbacks(std::vector<std::string> names);
    static const std::vector<std::string>& Fallbacks();
};

// Text effects that draw the text again with an offset and colour (outlines, shadows).
class ITextEffect
{
public:
    virtual ~ITextEffect() = default;
    virtual void AddCopies(std::vector<std::pair<Vector2, Color>>& copies, Color textColor) const = 0;
};

class Text : public Graphic, public ILayoutElement
{
public:
    Text() { raycastTarget = false; }

    std::string text;
    std::string font = "Regular"; // a FontLibrary name or a file path
    FontStyle fontStyle = FontStyle::Normal;
    int fontSize = 36;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    float lineSpacing = 1;
    bool horizontalOverflow = false; // false wraps at the box's width
    bool verticalOverflow = true;    // false drops lines below the box

    void SetText(std::string value) { text = std::move(value); }
    // Size the text wants without wrapping (width) and at the box's width (height), in canvas units.
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    std::uint64_t LayoutInputKey() const override;
    // The size best fit settled on in the last layout.
    int CachedFontSize() const { return m_layoutSize; }
    // The text with rich-text tags removed.
    static std::string StripTags(const std::string& text);

    void Draw(render::RenderBackend& backend, const DrawContext& context) override;
    void PrepareToDraw() override;
    // A text with mesh effects on it is drawn as a mesh of glyph quads (corners top left, top right,
    // bottom right, bottom left, so six stream vertices a character) over a glyph atlas; others draw
    // their lines directly, which is cheaper.
    bool DrawsAsMesh() const;
    // The glyph page the last mesh was built over (mesh effects take texture points from it); null before a
    // mesh was built.
    GlyphAtlas* MeshAtlas() const { return m_meshAtlas; }
    void PopulateMesh(VertexHelper& mesh) const override;
    const render::Texture* MainTexture() const override;
    bool Raycast(Vector2 screen) const override { return Graphic::Raycast(screen); }

    struct Run
    {
        std::string text;
        Color color;
        float x = 0;      // canvas units from the line's left
        std::string font; // a fallback font that has these characters; empty: the label's own
        float drawnX = 0; // where it starts as drawn at the screen's pixel size (kept for drawnPixelSize)
    };
    struct Line
    {
        std::vector<Run> runs;
        float width = 0;
        // As last drawn: the pixel size and scale the runs' drawnX and the drawn width were measured for.
        float drawnWidth = 0;
        int drawnPixelSize = 0;
        float drawnScale = 0;
    };
    // The box joined with where the laid-out lines reach (overflowing text goes past its box).
    Rect DrawnBounds() const;
    // A caret after the last character (trailing spaces included), in local space, as wide as asked and
    // one line high.
    Rect EndCaretRect(float width) const;
    // Lays the text out at a size inside a width (0: no wrapping), in canvas units.
    std::vector<Line> Layout(int size, float wrapWidth) const;
    // A line laid out at `layoutSize` as this label draws it at the pixel size it is seen at: sets where
    // each run starts (drawnX) and gives the width it then takes, in canvas units.
    float DrawnWidth(Line& line, int layoutSize) const;

protected:
    std::uint64_t MeshKey() const override;

private:
    std::string FontName() const;
    // Whether the lines are laid out for the text, font, size, colour and this box as they are now.
    bool LaidOut(const Rect& r) const;
    void Relayout() const;
    // Whether a label seen at this scale shows nothing; its layout then waits until it is seen or read.
    bool UnseenAt(float scale) const;

    mutable std::vector<Line> m_lines;
    mutable std::string m_layoutText;
    mutable std::string m_layoutFont;
    mutable int m_layoutSize = 0;
    mutable float m_layoutWidth = -1;
    mutable float m_layoutHeight = -1;
    mutable Color m_layoutColor;
    mutable int m_layoutKey = 0;
    mutable GlyphAtlas* m_meshAtlas = nullptr;
    mutable render::RenderBackend* m_drawBackend = nullptr;
};

} // namespace engine::ui
