// The first-look choice in the running game: a choice frames its card alone and lifts the confirm's grey;
// a confirm with nothing chosen only says so, and one with a choice runs the opener's action once, gives
// the look and closes.
#include <gtest/gtest.h>

#include "../../world/boosts/BoostsRig.h"
#include "game/core/ProxyManager.h"
#include "game/economy/UserProxy.h"
#include "game/localization/GameText.h"
#include "game/meta/props/PropsTexts.h"
#include "game/meta/props/forms/UIInitSkinChosen.h"
#include "game/ui/effects/UIGray.h"
#include "game/ui/forms/GlobalToast.h"

using namespace Quindle;

namespace
{
using Choice = UIInitSkinChosen::ChooseState;

template <typename Form> Form* Open(UIFormType id)
{
    framework::UIManager* ui = GameEntry::UI();
    return ui ? dynamic_cast<Form*>(UIComponentExtend::GetUIForm(*ui, id)) : nullptr;
}

UIInitSkinChosen* OpenChoice(test::StartupRig& rig, std::function<void()> liftStart)
{
    UIComponentExtend::OpenIfBuilt(UIFormType::UIInitSkinChosen, framework::UserData(std::move(liftStart)));
    rig.RunUntil([] { return Open<UIInitSkinChosen>(UIFormType::UIInitSkinChosen) != nullptr; }, 120);
    return Open<UIInitSkinChosen>(UIFormType::UIInitSkinChosen);
}
} // namespace

TEST(Game_UIInitSkinChosen, AChoiceFramesItsCardAndTheConfirmGivesTheLookOnlyOnceChosen)
{
    auto rig = std::make_unique<test::StartupRig>(QUINDLE_ASSET_ROOT, boosts_test::AtLevel(1));
    ASSERT_TRUE(boosts_test::ReachPlaying(*rig));
    UserProxy* user = ProxyManager::Get<UserProxy>();

    struct Case
    {
        Choice choice;
        int usingSkin;
    };
    for (const Case c :
         {Case{Choice::Man, UIInitSkinChosen::ManSkin}, Case{Choice::Woman, UIInitSkinChosen::WomanSkin}})
    {
        SCOPED_TRACE(static_cast<int>(c.choice));
        user->RemoveSkin(UIInitSkinChosen::WomanSkin);
        user->UseSkin(3);
        int lifts = 0;
        UIInitSkinChosen* form = OpenChoice(*rig, [&lifts] { ++lifts; });
        ASSERT_NE(form, nullptr);

        // Nothing chosen: no frame, a grey confirm that toasts and changes nothing.
        EXPECT_EQ(form->State(), Choice::None);
        EXPECT_FALSE(form->chooseFrameMan->ActiveSelf());
        EXPECT_FALSE(form->chooseFrameWoman->ActiveSelf());
        EXPECT_TRUE(form->uigray->IsGray());
        form->OnButtonClick();
        rig->Frames(2);
        auto* toast = Open<GlobalToast>(UIFormType::GlobalToast);
        ASSERT_NE(toast, nullptr);
        EXPECT_EQ(toast->textLab->text, GameText::Get(PropsTexts::ChooseLookFirst));
        EXPECT_EQ(lifts, 0);
        EXPECT_TRUE(user->IsUsingSkin(3));
        EXPECT_FALSE(user->HasSkin(UIInitSkinChosen::WomanSkin));
        EXPECT_EQ(Open<UIInitSkinChosen>(UIFormType::UIInitSkinChosen), form);

        // The other card first, then this one: only the last choice is framed, and the grey is gone.
        if (c.choice == Choice::Man)
            form->ClickWoman(), form->ClickMan();
        else
            form->ClickMan(), form->ClickWoman();
        EXPECT_EQ(form->State(), c.choice);
        EXPECT_EQ(form->chooseFrameMan->ActiveSelf(), c.choice == Choice::Man);
        EXPECT_EQ(form->chooseFrameWoman->ActiveSelf(), c.choice == Choice::Woman);
        EXPECT_FALSE(form->uigray->IsGray());

        form->OnButtonClick();
        EXPECT_EQ(lifts, 1);
        EXPECT_TRUE(user->HasSkin(UIInitSkinChosen::WomanSkin));
        EXPECT_TRUE(user->IsUsingSkin(c.usingSkin));
        ASSERT_TRUE(rig->RunUntil(
            [] { return Open<UIInitSkinChosen>(UIFormType::UIInitSkinChosen) == nullptr; }, 120));
        EXPECT_EQ(lifts, 1);
        UIComponentExtend::CloseIfOpen(ToInt(UIFormType::GlobalToast));
        rig->Frames(2);
    }
}
