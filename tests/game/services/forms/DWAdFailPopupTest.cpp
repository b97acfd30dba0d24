// The ad-fail popup: a page of the page stack, its items bound by name, its texts filled when shown, and a
// confirm that takes it off the stack.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/services/forms/DWAdFailPopup.h"
#include "game/ui/PageStack.h"

using namespace Quindle;

// Takes one popup through its life on a page stack: registered and parked, given texts, shown,
// confirmed and shown again. SetData only keeps the texts and Show writes them into the labels, so
// the order is SetData first, then Show. That is why the second round still finds the old title
// after SetData and the new body only after the next Show.
TEST(Game_DWAdFailPopup, ShowsTheTextsItWasGivenOverTheFormsAndConfirmingClosesIt)
{
    engine::Engine engine;
    const std::string path = std::string("UI/") + DWAdFailPopup::TemplateName;
    // Templates are kept by path outside the test, so one registered earlier in the same process
    // is left as it is.
    if (!engine::Templates::Exists(path)) engine::ui::RegisterUITemplate(path, &DWAdFailPopup::BuildTemplate);
    engine::GameObject* uiRoot = engine::ui::CreateRootCanvas("UIRoot", 0);
    PageStack& stack = PageStack::Create(*uiRoot);
    auto& popup = stack.AddUI<DWAdFailPopup>(DWAdFailPopup::TemplateName);
    EXPECT_EQ(popup.GetPageType(), "Dialog");
    ASSERT_NE(popup.Root.Get(), nullptr);
    EXPECT_FALSE(popup.IsShowing()) << "registered pages wait, parked";
    for (const Common::UIItem* item :
         {&popup.Mask, &popup.Panel, &popup.ComfirmBtn, &popup.Text, &popup.TitleText, &popup.BodyText})
        EXPECT_NE(item->Transform(), nullptr) << item->Name();

    popup.SetData("Oops!", "The video could not be played.");
    stack.Show<DWAdFailPopup>();
    EXPECT_TRUE(popup.IsShowing());
    EXPECT_EQ(popup.Root->GetTransform().GetParent()->GetGameObject().GetName(), PageStack::DialogCanvasName);
    EXPECT_EQ(popup.TitleText.Get<engine::ui::Text>()->text, "Oops!");
    EXPECT_EQ(popup.BodyText.Get<engine::ui::Text>()->text, "The video could not be played.");

    // New texts appear at the next showing.
    popup.SetData("Sorry", "Try again later.");
    EXPECT_EQ(popup.TitleText.Get<engine::ui::Text>()->text, "Oops!");
    // The event is raised directly, without pointer input, and the next checks follow with no
    // frame run: confirming has to hide the page synchronously.
    popup.ComfirmBtn.Get<engine::ui::Button>()->onClick.Invoke();
    EXPECT_FALSE(popup.IsShowing());
    EXPECT_TRUE(stack.ShowList.empty());
    stack.Show<DWAdFailPopup>();
    EXPECT_EQ(popup.BodyText.Get<engine::ui::Text>()->text, "Try again later.");
}
