// Popups over their panels: a popup closes itself and its own panel wherever it stands in the stack, a
// path without a template leaves nothing behind, and closing all empties the stack.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/match3/scene/ScenePopups.h"

using namespace Pombrel::Game::Scenes;

namespace
{

class Game_Match3Popups : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Templates::Register("Popups/TestPopup",
                                    [](engine::GameObject& root) { root.AddComponent<Popup>(); });
    }
    // Panels still on the canvas and not on their way out.
    int Panels() const
    {
        const engine::GameObject* canvas = popups.Canvas();
        if (!canvas) return 0;
        int n = 0;
        const engine::Transform& t = canvas->GetTransform();
        for (int i = 0; i < t.GetChildCount(); ++i)
            if (const engine::Transform* child = t.GetChild(i); child &&
                                                                child->GetGameObject().GetName() == "Panel" &&
                                                                !child->GetGameObject().IsDestroying())
                ++n;
        return n;
    }
    engine::Engine engine;
    ScenePopups popups;
};

TEST_F(Game_Match3Popups, APopupClosesWithItsOwnPanel)
{
    int opened = 0, closed = 0;
    Popup* first = popups.OpenPopup("Popups/TestPopup", [&](Popup& p) { p.onClose = [&] { ++closed; }; });
    Popup* second = popups.OpenPopup("Popups/TestPopup");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    first->onOpen = [&] { ++opened; };
    engine.Step(1.0 / 60);
    EXPECT_EQ(popups.Count(), 2);
    EXPECT_EQ(Panels(), 2);

    // The lower popup asks to close: it goes, the top one stays with its panel.
    engine::Ref<engine::GameObject> firstObject(&first->GetGameObject());
    engine::Ref<engine::GameObject> secondObject(&second->GetGameObject());
    first->Close(true);
    engine.Step(1.0 / 60);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(firstObject);
    EXPECT_TRUE(secondObject);
    EXPECT_EQ(popups.Count(), 1);
    EXPECT_EQ(Panels(), 1);

    // Not at once: the panel fades, the popup plays its closing first.
    second->Close(false);
    engine.Step(0.1);
    EXPECT_TRUE(secondObject);
    for (int i = 0; i < 60; ++i)
        engine.Step(1.0 / 60);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(Panels(), 0);
    EXPECT_FALSE(popups.HasPopShowing());
}

TEST_F(Game_Match3Popups, AMissingPopupLeavesNoPanelAndClosingAllEmptiesTheStack)
{
    EXPECT_EQ(popups.OpenPopup("Popups/NoSuchPopup"), nullptr);
    engine.Step(1.0 / 60);
    EXPECT_EQ(Panels(), 0);
    popups.CloseAllPopup(true);
    popups.OpenPopup("Popups/TestPopup");
    popups.OpenPopup("Popups/TestPopup");
    popups.CloseAllPopup(true);
    engine.Step(1.0 / 60);
    EXPECT_EQ(popups.Count(), 0);
    EXPECT_EQ(Panels(), 0);
}

} // namespace
