// The first-look choice: its layout, the choice and the confirm.
#include "game/meta/props/forms/UIInitSkinChosen.h"

#include "game/core/ProxyManager.h"
#include "game/economy/UserProxy.h"
#include "game/localization/GameText.h"
#include "game/meta/props/PropsProxy.h"
#include "game/meta/props/PropsTexts.h"
#include "game/meta/props/forms/PropsIcon.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/MessageManager.h"
#include "game/ui/effects/UIGray.h"
#include "game/ui/widgets/FormArt.h"

namespace Quindle
{

using namespace FormLayout;

namespace
{
// The props whose looks stand for the two choices on the cards.
constexpr int ManLook = 0;   // the worker
// Both are props ids used only to draw the two pictures; the skins handed out on confirm are the
// header's ManSkin and WomanSkin.
constexpr int WomanLook = 6; // the doctor

struct Card
{
    engine::ui::Button* button;
    GameObject* frame;
    PropsIcon* icon;
};

Card BuildCard(GameObject& panel, const char* name, float x)
{
    // Frame and card share the slot's centre, 340 by 440 against 300 by 400, so a rim of 20 shows
    // on each side while the frame is active.
    GameObject& slot = B::Child(panel, name);
    B::Place(slot, B::Centre, {x, 40}, {340, 440});
    // The gold frame of the chosen card, round the card.
    RoundedBox& frame = B::Box(slot, "ChooseFrame", B::Centre, {0, 0}, {340, 440},
                               Color::FromBytes(255, 236, 140), Color::FromBytes(255, 196, 60), 36);
    frame.gradient = true;
    // The frame takes no taps; the card is the button's graphic, so the area that answers is the
    // same whether the card is framed or not.
    frame.raycastTarget = false;
    RoundedBox& card = B::Box(slot, "Card", B::Centre, {0, 0}, {300, 400}, Color::FromBytes(196, 232, 255),
                              Color::FromBytes(255, 244, 214), 28);
    card.gradient = true;
    card.borderWidth = 5;
    card.borderColor = Color::FromBytes(150, 110, 70);
    PropsIcon& icon = PropsIcon::Build(card.GetGameObject(), "Icon", B::Centre, {0, 0}, 280);
    auto& button = card.GetGameObject().AddComponent<engine::ui::Button>();
    button.targetGraphic = &card;
    B::AnswerPress(button);
    return {&button, &frame.GetGameObject(), &icon};
}
} // namespace

void UIInitSkinChosen::BuildLayout(GameObject& root)
{
    root.SetName("UIInitSkinChosen");
    auto& form = root.AddComponent<UIInitSkinChosen>();
    GameObject& panel = B::DialogBase(root, form, {860, 940}, PropsTexts::ChooseLook);

    // With centres at -200 and 200 and frames 340 wide, the inner edges lie at -30 and 30, so the
    // two frames do not touch.
    const Card man = BuildCard(panel, "Man", -200);
    Bind(*man.button, form, &UIInitSkinChosen::ClickMan);
    form.buttonMan = man.button;
    form.chooseFrameMan = man.frame;
    form.pictureMan = man.icon;
    const Card woman = BuildCard(panel, "Woman", 200);
    Bind(*woman.button, form, &UIInitSkinChosen::ClickWoman);
    form.buttonWoman = woman.button;
    form.chooseFrameWoman = woman.frame;
    form.pictureWoman = woman.icon;

    // The grey of the confirm sits on a holder of the button: the button's own grey follows only whether it
    // can be pressed, and it can always be pressed (with nothing chosen it says so).
    GameObject& holder = B::Child(panel, "ConfirmButton");
    B::Place(holder, B::Bottom, {0, 60}, {400, 140});
    engine::ui::Button& confirm =
        B::Button(holder, "Button", PropsTexts::Confirm, B::Centre, {0, 0}, {400, 140}, FormStyle::Green);
    Bind(confirm, form, &UIInitSkinChosen::OnButtonClick);
    form.confirmButton = &confirm;
    form.uigray = &holder.AddComponent<UIGray>();
}

void UIInitSkinChosen::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    // Emptied first, so an opening that brings no action does not run the one of an earlier
    // opening.
    liftStart = {};
    if (const auto* action = framework::UserDataAs<std::function<void()>>(userData)) liftStart = *action;
    if (PropsIcon* p = pictureMan.Get()) p->Show(PropsProxy::GetPropsConfig(ManLook));
    if (PropsIcon* p = pictureWoman.Get()) p->Show(PropsProxy::GetPropsConfig(WomanLook));
    // Must come before Refresh, which works out the frames and the grey from it alone; a choice
    // left from earlier would otherwise show as made.
    chooseState = ChooseState::None;
    Refresh();
}

void UIInitSkinChosen::ClickMan()
{
    Choose(ChooseState::Man);
}

void UIInitSkinChosen::ClickWoman()
{
    Choose(ChooseState::Woman);
}

void UIInitSkinChosen::Choose(ChooseState state)
{
    // The last tap wins, and a second tap on the chosen card leaves it chosen.
    chooseState = state;
    Refresh();
}

void UIInitSkinChosen::Refresh()
{
    if (GameObject* f = chooseFrameMan.Get()) f->SetActive(chooseState == ChooseState::Man);
    if (GameObject* f = chooseFrameWoman.Get()) f->SetActive(chooseState == ChooseState::Woman);
    if (UIGray* g = uigray.Get()) g->SetIsGray(chooseState == ChooseState::None);
}

void UIInitSkinChosen::OnButtonClick()
{
    if (chooseState == ChooseState::None)
    {
        MessageManager::Instance().Toast(GameText::Get(PropsTexts::ChooseLookFirst));
        return;
    }
    // Kept in a local because the opener's action runs next and may change the form; the look put
    // on is the one that was confirmed.
    const ChooseState chosen = chooseState;
    if (liftStart) liftStart();
    if (UserProxy* user = ProxyManager::Get<UserProxy>())
    {
        // The woman's skin is added whichever card was chosen, and before the use, so it is
        // already the player's when put on: a man gets 10 and wears 0, a woman gets 10 and wears
        // 10.
        user->AddSkin(WomanSkin);
        user->UseSkin(chosen == ChooseState::Man ? ManSkin : WomanSkin);
    }
    Close();
}

} // namespace Quindle
