// The testers' A/B panel (debug builds only): a row per test, a button per group, forcing and unforcing.
#include "../ServicesFixture.h"

#ifndef NDEBUG

#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"
#include "game/services/sdk/DebugABTestPanel.h"

using namespace Quindle;
using namespace services_test;

namespace
{
class Game_DebugABTestPanel : public ServicesTest
{
};
} // namespace

TEST_F(Game_DebugABTestPanel, ForcesAndUnforcesAGroupPerTestAndRebuildsWithoutDuplicates)
{
    StartServices();
    services->Maker().SetParam("param_new_level_2_v512", "2");
    DebugABTestPanel::RegisterTemplates();
    engine::GameObject* go = engine::ui::CreateUIObject("DebugABTestPanel");
    engine::GameObject* content = engine::ui::CreateUIObject("Content", &go->GetTransform());
    auto& panel = go->AddComponent<DebugABTestPanel>();
    panel.contentRoot = &content->GetTransform();
    panel.Init();
    EXPECT_FALSE(go->ActiveSelf());
    ASSERT_EQ(panel.debugABTestGroups.size(), ABTestManager::Tests().size());

    DebugABTestGroup* row = nullptr;
    for (const auto& r : panel.debugABTestGroups)
        if (r->key == "DIV_NEW_LEVEL_2_V512") row = r.Get();
    ASSERT_NE(row, nullptr);
    // A test of three groups has four buttons; none is selected while nothing is forced, and the title shows
    // the group the maker's SDK gave.
    ASSERT_EQ(row->debugABTestButtons.size(), 4u);
    EXPECT_EQ(row->debugABTestButtons[0]->groupText->text, "对照组");
    EXPECT_EQ(row->debugABTestButtons[3]->groupText->text, "实验组3");
    for (const auto& b : row->debugABTestButtons)
        EXPECT_FALSE(b->isSelected);
    EXPECT_EQ(row->titleText->text, "V512第二关解锁数值(实验命中：2)");

    row->debugABTestButtons[1]->btn->onClick.Invoke();
    EXPECT_TRUE(row->debugABTestButtons[1]->isSelected);
    EXPECT_EQ(ABTestManager::GetDebugABTEST("DIV_NEW_LEVEL_2_V512"), 1);
    row->debugABTestButtons[3]->btn->onClick.Invoke();
    EXPECT_FALSE(row->debugABTestButtons[1]->isSelected);
    EXPECT_TRUE(row->debugABTestButtons[3]->isSelected);
    EXPECT_EQ(ABTestManager::GetDebugABTEST("DIV_NEW_LEVEL_2_V512"), 3);
    row->debugABTestButtons[3]->btn->onClick.Invoke();
    EXPECT_FALSE(row->debugABTestButtons[3]->isSelected);
    EXPECT_EQ(ABTestManager::GetDebugABTEST("DIV_NEW_LEVEL_2_V512"), -1);

    // Reopening builds the rows anew, with the forced group selected.
    row->debugABTestButtons[2]->btn->onClick.Invoke();
    panel.Init();
    engine.RunFrames(1, 0.01);
    EXPECT_EQ(content->GetTransform().GetChildCount(), static_cast<int>(ABTestManager::Tests().size()));
    for (const auto& r : panel.debugABTestGroups)
        if (r->key == "DIV_NEW_LEVEL_2_V512")
        {
            EXPECT_TRUE(r->debugABTestButtons[2]->isSelected);
        }
    ABTestManager::SetDebugABTEST("DIV_NEW_LEVEL_2_V512", -1);
    engine::Destroy(go);
}

#endif
