// The named links between the tutorials and the features: an action is found by its name and the signature
// it was added with, and by nothing else.
#include <gtest/gtest.h>

#include "game/core/GuideLinks.h"

using namespace Quindle;

TEST(Game_GuideLinks, AnActionIsFoundByItsNameAndItsSignatureOnly)
{
    GuideLinks links;
    int shown = 0;
    links.Add<void(int)>("step", [&shown](int step) { shown = step; });
    const auto step = links.Find<void(int)>("step");
    ASSERT_TRUE(step);
    step(4);
    EXPECT_EQ(shown, 4);
    EXPECT_FALSE(links.Find<void(int)>("other"));
    EXPECT_FALSE(links.Find<void()>("step"));
    EXPECT_FALSE((links.Find<bool(int)>("step")));
}
