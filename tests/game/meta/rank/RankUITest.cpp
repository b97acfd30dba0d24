// The rank ladder's list shows whole rows: its view holds a whole number of them, and wherever the player's
// row lies the list scrolls to a whole row, the player's row in view and the list held within its ends.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/UIFactory.h"
#include "game/meta/rank/RankUI.h"
#include "game/ui/FormTestRig.h"
#include "game/ui/UIComponentExtend.h"

using namespace Quindle;

TEST(Game_RankUI, TheListScrollsToWholeRowsWithThePlayersRowInView)
{
    test::FormTestRig rig{540, 960};
    UIComponentExtend::OpenUIForm(rig.ui, UIFormType::RankUI);
    rig.Frames(40);
    auto* rank = rig.Form<RankUI>(UIFormType::RankUI);
    ASSERT_NE(rank, nullptr);
    ASSERT_TRUE(rank->Viewport);
    const float view = rank->Viewport->GetSize().y;
    EXPECT_FLOAT_EQ(view, RankUI::RowHeight * RankUI::ViewRows);

    for (const int rows : {3, 6, 11, 12, 31})
        for (int index = 0; index < rows; ++index)
        {
            SCOPED_TRACE(::testing::Message() << "row " << index << " of " << rows);
            const float target = RankUI::ScrollTarget(index, rows, view);
            EXPECT_FLOAT_EQ(std::fmod(target, RankUI::RowHeight), 0);
            EXPECT_GE(target, 0);
            EXPECT_LE(target, std::max(0.0f, RankUI::RowHeight * rows - view));
            EXPECT_GE(RankUI::RowHeight * index, target) << "the player's row below the view's top";
            EXPECT_LE(RankUI::RowHeight * (index + 1), target + view) << "and above its foot";
        }
    // Each row in its own slot from the list's top: a scroll to whole rows shows whole rows.
    engine::GameObject* content = &rank->ContentTransf->GetGameObject();
    for (int index = 0; index < 3; ++index)
    {
        const auto corners =
            engine::ui::RectOf(RankUI::BuildRow(*content, index).GetGameObject()).GetWorldCorners();
        const auto list = rank->ContentTransf->GetWorldCorners();
        const float top = list[1].y, scale = (list[2].x - list[0].x) / rank->ContentTransf->GetSize().x;
        EXPECT_GE(corners[0].y, top - RankUI::RowHeight * (index + 1) * scale - 0.5f) << index;
        EXPECT_LE(corners[1].y, top - RankUI::RowHeight * index * scale + 0.5f) << index;
    }
    // Deep in a long list the player's row is as near the middle as whole rows allow.
    EXPECT_FLOAT_EQ(RankUI::ScrollTarget(10, 31, view), RankUI::RowHeight * 8);
}
