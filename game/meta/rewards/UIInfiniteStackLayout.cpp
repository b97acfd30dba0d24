// The infinite stack offer's layout: the pile of goods under its infinity sign, what the offer gives and
// for how long, the limited-time badge, the pay button and the close.
#include "game/meta/rewards/UIInfiniteStack.h"
#include "game/ui/UITextLocalization.h"
#include "game/world/widgets/BoostLayout.h"

namespace Quindle
{

using namespace BoostLayout;

void UIInfiniteStack::BuildLayout(GameObject& root)
{
    root.SetName("InfiniteStackUI");
    auto& dialog = root.AddComponent<UIInfiniteStack>();
    GameObject& panel = B::DialogBase(root, dialog, {880, 1000}, TextId{58611});
    dialog.ContentPanel = &panel;
    engine::ui::Button& close = B::CloseButton(panel, "CloseButton");
    Bind(close, dialog, &UIInfiniteStack::OnClickClose);
    Prize(panel, "infinite_stack", {0, 170}, 320, Color::FromBytes(200, 150, 80));
    engine::ui::Text& note = B::Label(panel, "Note", UIInfiniteStack::NoteText, 40, FormStyle::Ink,
                                      TextAnchor::MiddleCenter, B::Centre, {0, -110}, {760, 130}, true);
    dialog.noteText = note.GetGameObject().GetComponent<UITextLocalization>();
    RoundedBox& badge = B::Box(panel, "LimitedTime", {0, 1}, {175, -150}, {270, 70},
                               Color::FromBytes(255, 96, 80), Color::FromBytes(214, 40, 40), 35);
    badge.raycastTarget = false;
    engine::ui::Text& limited =
        B::Title(badge.GetGameObject(), "Text", TextId{58613}, 34, B::Centre, {0, 2}, {240, 60});
    B::FitOneLine(limited);
    dialog.LimitedTimeObj = &badge.GetGameObject();
    dialog.m_ButtonAd = &RewardButton(panel, "AdButton", B::Bottom, {0, 100}, {520, 140});
}

} // namespace Quindle
