// Page dots.
#include "game/ui/widgets/PointUI.h"

#include "engine/core/GameObject.h"

namespace Quindle
{

void PointUI::UpdateNum(int num)
{
    // Dots that no longer exist are skipped; a count of zero or less hides them all.
    for (std::size_t i = 0; i < mItemList.size(); ++i)
        if (engine::GameObject* dot = mItemList[i].Get()) dot->SetActive(static_cast<int>(i) < num);
}

void PointUI::UpdatePos(int pos)
{
    if (mStatelist.empty()) return;
    curPos = pos;
    // A position outside the list hides every marker, yet curPos still records it.
    for (std::size_t i = 0; i < mStatelist.size(); ++i)
        if (engine::GameObject* marker = mStatelist[i].Get()) marker->SetActive(static_cast<int>(i) == pos);
}

} // namespace Quindle
