// Laying a label out with each link in a colour of its own, and reading back the runs of those colours.
#include "game/ui/widgets/LinkBoxes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Quindle
{

namespace
{
// A colour no author writes: the link's number in the blue channel of an almost black.
std::string MarkerTag(int index)
{
    char tag[24];
    // Link 0 is written as 01 and link 9 as 0A. The shift by one keeps a blue of 00 out of use, so
    // MarkerIndex can return -1 for it like for any colour that is no marker.
    std::snprintf(tag, sizeof tag, "<color=#0103%02X>", (index + 1) & 0xFF);
    return tag;
}

int MarkerIndex(engine::Color c)
{
    // The channels are floats, so a byte such as 3 may come back as 2.9999. Rounding restores it,
    // where a plain cast would cut it to 2 and lose the marker.
    const int r = static_cast<int>(std::lround(c.r * 255)), g = static_cast<int>(std::lround(c.g * 255));
    if (r != 1 || g != 3) return -1;
    return static_cast<int>(std::lround(c.b * 255)) - 1;
}
} // namespace

std::vector<std::vector<LinkBox>> LinkBoxes::Measure(const engine::ui::Text& label,
                                                     const std::vector<std::pair<std::string, int>>& pieces,
                                                     int linkCount)
{
    std::vector<std::vector<LinkBox>> boxes(static_cast<std::size_t>(std::max(0, linkCount)));
    const engine::ui::RectTransform* rt = label.GetRectTransform();
    if (!rt || linkCount <= 0) return boxes;
    // Colour tags inside a link would override the marker and split the link's runs away from it.
    // Other tags stay, since bold or size changes the width to be measured.
    static const std::regex colours("</?color[^>]*>");
    std::string marked;
    for (const auto& [text, link] : pieces)
    {
        if (link < 0)
            marked += text;
        else
            marked += MarkerTag(link) + std::regex_replace(text, colours, "") + "</color>";
    }
    // The measuring happens on a throwaway copy, so the label keeps its own text. Its white base
    // colour has a red of 255 and can't be taken for a marker.
    engine::ui::Text probe;
    probe.text = marked;
    probe.font = label.font;
    probe.fontStyle = label.fontStyle;
    probe.richText = true;
    probe.lineSpacing = label.lineSpacing;
    probe.color = engine::Color::white();
    const engine::Rect r = rt->GetRect();
    const int size =
        label.resizeTextForBestFit && label.CachedFontSize() > 0 ? label.CachedFontSize() : label.fontSize;
    std::vector<engine::ui::Text::Line> lines = probe.Layout(size, label.horizontalOverflow ? 0 : r.width);
    // The boxes follow the text as drawn, at the pixel size it is seen at, whose whole-pixel glyphs make a
    // line wider than its layout size measures.
    const float scale = std::fabs(rt->GetLossyScale().y);
    // A size of 30 under a scale of 1.5 is measured at 45 pixels. The floor of 1 keeps a nearly
    // invisible label from asking for a font of size 0.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(size * scale)));
    const std::string ownFont =
        label.fontStyle == engine::ui::FontStyle::Bold && label.font == "Regular" ? "Bold" : label.font;
    const engine::render::FontPtr layoutFont = engine::ui::FontLibrary::Get(ownFont, size);
    const float lineH = layoutFont->LineHeight() * label.lineSpacing;
    const float blockH = lineH * static_cast<float>(lines.size());
    // The alignment counts row by row, three columns to a row: 4 gives column 1 and row 1, the
    // centre.
    const int a = static_cast<int>(label.alignment);
    const int col = a % 3, row = a / 3;
    // Y grows upward, so this is the upper edge of the text block. With a box from -50 to 50 and a
    // block 40 high, the middle row gives -50 + 70 = 20, and the block ends at -20.
    const float top = row == 0 ? r.yMax() : row == 1 ? r.y + (r.height + blockH) * 0.5f : r.y + blockH;
    for (std::size_t li = 0; li < lines.size(); ++li)
    {
        engine::ui::Text::Line& line = lines[li];
        const float drawn = label.DrawnWidth(line, size);
        const float x0 = col == 0 ? r.x : col == 1 ? r.x + (r.width - drawn) * 0.5f : r.xMax() - drawn;
        const float yTop = top - lineH * static_cast<float>(li);
        // The box each link has on this line, if any. A link is pushed at most once a line, so its
        // vector doesn't grow while the pointer is in use.
        std::vector<LinkBox*> onLine(boxes.size(), nullptr);
        for (const engine::ui::Text::Run& run : line.runs)
        {
            const int link = MarkerIndex(run.color);
            if (link < 0 || link >= linkCount) continue;
            // At a scale near zero the layout size is used as it is, which also avoids the
            // division by zero below.
            const bool drawnSize = scale > 1e-4f;
            const engine::render::FontPtr runFont = engine::ui::FontLibrary::Get(
                run.font.empty() ? ownFont : run.font, drawnSize ? pixelSize : size);
            // Turns measured pixels back into local units: 45 pixels at a scale of 1.5 are 30
            // units.
            const float unit = drawnSize ? 1 / scale : 1;
            // A run that starts a word after a space carries the space: the link begins after it.
            const std::size_t lead = run.text.find_first_not_of(' ');
            if (lead == std::string::npos) continue;
            const float skip =
                lead ? runFont->MeasureWidth(std::string_view(run.text).substr(0, lead)) * unit : 0;
            const float width = runFont->MeasureWidth(run.text) * unit - skip;
            const float left = x0 + run.drawnX + skip;
            LinkBox*& box = onLine[static_cast<std::size_t>(link)];
            if (!box)
            {
                boxes[static_cast<std::size_t>(link)].push_back({left, yTop - lineH, width, lineH});
                box = &boxes[static_cast<std::size_t>(link)].back();
            }
            else
            {
                // The right edge has to be taken before x moves. A box at 10 with width 20 joined
                // by a run at 35 with width 5 becomes x 10, width 30.
                const float right = std::max(box->x + box->width, left + width);
                box->x = std::min(box->x, left);
                box->width = right - box->x;
            }
        }
    }
    return boxes;
}

} // namespace Quindle
