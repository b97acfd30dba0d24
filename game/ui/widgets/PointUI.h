// The page dots of a paged strip: how many pages there are and which one shows.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine
{
class GameObject;
}

namespace Quindle
{

class PointUI : public engine::Component
{
public:
    // One marker a page, shown on the current page only; and the dots, one a page.
    std::vector<engine::Ref<engine::GameObject>> mStatelist;
    std::vector<engine::Ref<engine::GameObject>> mItemList;
    int curPos = 0;

    // Shows the first `num` dots (at most as many as there are).
    void UpdateNum(int num);
    void UpdatePos(int pos);
};

} // namespace Quindle
