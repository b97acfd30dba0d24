// The picture stories the world tells, page by page (each page a list of picture names of the story art): a
// new player's first start, and the way up to the second floor.
#pragma once

#include <string>
#include <vector>

namespace Quindle
{

struct PictureStory
{
    using Pages = std::vector<std::vector<std::string>>;

    static Pages FirstStart()
    {
        return {{"story1_1", "story1_2", "story1_3"}, {"story2_1", "story2_2", "story2_3"}, {"story3_1"}};
    }
    static Pages SecondFloor() { return {{"story4_1", "story4_2"}, {"story5_1", "story5_2"}}; }
};

} // namespace Quindle
