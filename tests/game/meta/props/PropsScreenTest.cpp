// The props screen in the whole game: a guide waiting behind the main screen's props button points the hand
// at it; opened, the screen shows the character in what it wears on the world's preview stage, stands its
// hand on the guided button and lets only that button answer while the guide waits, and reports the second
// floor's tasks when a treasure box is opened and a skin upgraded; closed, the preview goes.
#include <gtest/gtest.h>

#include "../../world/boosts/BoostsRig.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/core/GuideProgress.h"
#include "game/core/ProxyManager.h"
#include "game/economy/UserProxy.h"
#include "game/meta/props/PropsButton.h"
#include "game/meta/props/PropsDraw.h"
#include "game/meta/props/PropsProxy.h"
#include "game/meta/props/forms/PropsPreview.h"
#include "game/meta/props/forms/UIGacha.h"
#include "game/meta/props/forms/UIProps.h"
#include "game/world/kernel/WorldMainForm.h"

using namespace Quindle;

namespace
{

template <typename Form> Form* Open(UIFormType id)
{
    framework::UIManager* ui = GameEntry::UI();
    return ui ? dynamic_cast<Form*>(UIComponentExtend::GetUIForm(*ui, id)) : nullptr;
}

} // namespace

TEST(Game_PropsScreen, AGuideLetsOnlyItsButtonAnswerAndTheDrawAndTheUpgradeReportTheSecondFloorsTasks)
{
    // A second-floor player with diamonds who has opened a treasure box (the props button shows), past the
    // first draws, holding three copies of the chef (skin 1).
    test::StartupSettings settings = boosts_test::AtLevel(2);
    settings.strings[0] = {"UserProxy", R"({"Level":2,"MaxLevel":2,"Diamond":200})"};
    settings.strings.push_back({"PropsProxy",
                                R"({"AllProps":[{"PropsId":0,"Level":1,"Equipped":true,"Count":1},)"
                                R"({"PropsId":1,"Level":1,"Equipped":false,"Count":3}]})"});
    settings.ints.push_back({PropsDraw::StartTimesKey, 5});
    settings.ints.push_back({PropsButton::UsedTreasureBoxKey, 1});
    settings.ints.push_back({"AD_ISVIP_FLAG", 1});
    auto rig = std::make_unique<test::StartupRig>(QUINDLE_ASSET_ROOT, settings);
    ASSERT_TRUE(boosts_test::ReachPlaying(*rig));
    GameManager* gm = GameManager::Instance();
    WorldMainForm* form = gm->mainform;

    // The world's diamond box asks for a draw: the hand points at the props button until it is tapped.
    UIProps::PendingGuides().clear();
    ASSERT_NE(gm->Props(), nullptr);
    gm->Props()->StartGuide(-1, static_cast<int>(PropsGuideType::gacha));
    PropsButtonHand* hand = form->SlotPart<PropsButtonHand>();
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->Pointing());
    form->PressSlot(PropsButton::SlotName);
    ASSERT_TRUE(rig->RunUntil([] { return Open<UIProps>(UIFormType::UIProps) != nullptr; }, 120));
    EXPECT_FALSE(hand->Pointing());
    UIProps* screen = Open<UIProps>(UIFormType::UIProps);
    rig->Frames(40);

    // The character stands on the preview stage in what it wears, and the screen draws that stage.
    ASSERT_NE(gm->PreviewBoss(), nullptr);
    EXPECT_TRUE(gm->chooseSkinRenderPoint->GetGameObject().ActiveSelf());
    EXPECT_EQ(screen->preview->stage.Get(), gm->chooseSkinRenderPoint.Get());

    // Guide mode: the draw button alone answers and the grid holds still.
    EXPECT_TRUE(screen->InGuideMode());
    EXPECT_TRUE(screen->gachaButton1->IsInteractable());
    EXPECT_FALSE(screen->gachaButton2->IsInteractable());
    EXPECT_FALSE(screen->closeButton->IsInteractable());
    EXPECT_FALSE(screen->rankButton->IsInteractable());
    EXPECT_FALSE(screen->scrollView->vertical);
    // The hand stands on the button it guides to once the screen has popped in, and stays there while the
    // guide waits.
    const auto handOnTheDraw = [&]
    {
        const engine::ui::RectTransform* h = screen->guideHand.Get();
        if (!h || !h->GetGameObject().ActiveInHierarchy()) return false;
        const engine::Vector3 at = h->GetPosition();
        const auto c = engine::ui::RectOf(screen->gachaButton1->GetGameObject()).GetWorldCorners();
        return at.x >= c[0].x && at.x <= c[2].x && at.y >= c[0].y && at.y <= c[2].y;
    };
    EXPECT_TRUE(handOnTheDraw());
    rig->Frames(15 * 60);
    EXPECT_TRUE(handOnTheDraw()) << "still there after a while";

    // The guided draw: 50 diamonds, the task of a treasure box opened, and the screen free again.
    const int opened = GuideProgress::TaskGuideDoneCount(218);
    screen->ClickGacha1();
    EXPECT_EQ(ProxyManager::Get<UserProxy>()->Diamond(), 150);
    EXPECT_EQ(GuideProgress::TaskGuideDoneCount(218), opened + 1);
    EXPECT_FALSE(screen->InGuideMode());
    EXPECT_TRUE(screen->closeButton->IsInteractable());
    EXPECT_TRUE(screen->scrollView->vertical);
    ASSERT_TRUE(rig->RunUntil([] { return Open<UIGacha>(UIFormType::Gacha) != nullptr; }, 120));
    UIComponentExtend::CloseIfOpen(ToInt(UIFormType::Gacha));
    rig->Frames(30);

    // Upgrading the chef on the second floor is that floor's other task.
    const std::optional<PropsInfo> chef = PropsProxy::Get()->FindProps(1);
    ASSERT_TRUE(chef);
    const int upgraded = GuideProgress::TaskGuideDoneCount(219);
    framework::UIManager* ui = GameEntry::UI();
    UIComponentExtend::OpenUIForm(
        *ui, UIFormType::UIPropsDetail,
        framework::UserData(UIPropsDetail::UserData{*chef, {}, PropsGuideType::none}));
    ASSERT_TRUE(rig->RunUntil([] { return Open<UIPropsDetail>(UIFormType::UIPropsDetail) != nullptr; }, 120));
    Open<UIPropsDetail>(UIFormType::UIPropsDetail)->ClickUpgrade();
    EXPECT_GE(PropsProxy::Get()->GetProps(1)->Level, 2);
    EXPECT_EQ(GuideProgress::TaskGuideDoneCount(219), upgraded + 1);
    UIComponentExtend::CloseIfOpen(ToInt(UIFormType::UIPropsDetail));
    rig->Frames(30);

    // Closed, the preview stage is put away with its character.
    Open<UIProps>(UIFormType::UIProps)->ClickClose();
    ASSERT_TRUE(rig->RunUntil([] { return Open<UIProps>(UIFormType::UIProps) == nullptr; }, 120));
    EXPECT_EQ(gm->PreviewBoss(), nullptr);
    EXPECT_FALSE(gm->chooseSkinRenderPoint->GetGameObject().ActiveSelf());
}
