// Where the links of a label lie once it is laid out. The text mesh of this engine has no vertices for
// markup, so the links are found by laying the text out with a colour of its own around each link and
// measuring the runs drawn in that colour: one box per line a link lies on, in the label's local space.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"

namespace engine::ui
{
class Text;
}

namespace Quindle
{

struct LinkBox
{
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(engine::Vector2 p) const
    {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
};

class LinkBoxes
{
public:
    // `pieces` is the label's text cut into (text, link index or -1) pieces in order; the boxes of each link
    // come back by index. Markup inside a link stays as it is except its colours.
    static std::vector<std::vector<LinkBox>> Measure(const engine::ui::Text& label,
                                                     const std::vector<std::pair<std::string, int>>& pieces,
                                                     int linkCount);
};

} // namespace Quindle
