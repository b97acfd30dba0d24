// The ad-fail popup: its items bound by name, its texts filled when shown, a confirm that does nothing.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/services/forms/DWAdFailPopup.h"

using namespace Quindle;

TEST(Game_DWAdFailPopup, BindsItsItemsAndShowsTheTextsItWasGiven)
{
    engine::Engine engine;
    engine::GameObject* root = engine::ui::CreateUIObject("Popup");
    DWAdFailPopup::BuildTemplate(*root);
    auto* popup = root->GetComponent<DWAdFailPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetPageType(), "Dialog");
    popup->SetData("Oops!", "The video could not be played.");
    popup->Show();
    for (const Common::PageItem* item :
         {&popup->Mask, &popup->Panel, &popup->ComfirmBtn, &popup->Text, &popup->TitleText, &popup->BodyText})
        EXPECT_NE(item->transform.Get(), nullptr) << item->name;
    EXPECT_EQ(popup->TitleText.Get<engine::ui::Text>()->text, "Oops!");
    EXPECT_EQ(popup->BodyText.Get<engine::ui::Text>()->text, "The video could not be played.");
    // New texts appear at the next showing; the confirm button changes nothing.
    popup->SetData("Sorry", "Try again later.");
    EXPECT_EQ(popup->TitleText.Get<engine::ui::Text>()->text, "Oops!");
    popup->ComfirmBtn.Get<engine::ui::Button>()->onClick.Invoke();
    EXPECT_TRUE(popup->IsShown());
    popup->Show();
    EXPECT_EQ(popup->BodyText.Get<engine::ui::Text>()->text, "Try again later.");
    popup->Close();
    EXPECT_FALSE(popup->IsShown());
    engine::Destroy(root);
}
