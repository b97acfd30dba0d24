// The automatic cash collecting offer's layout: the drifting badge on the right of the screen and the panel
// it opens, with the helper's picture, the offer's length and the reward button.
#include "engine/core/GameObject.h"
#include "game/ui/FormBuilder.h"
#include "game/world/boosts/forms/AutoCollectCashUI.h"
#include "game/world/widgets/BoostLayout.h"

namespace Quindle
{

using namespace BoostLayout;

void AutoCollectCashUI::BuildLayout(GameObject& root)
{
    root.SetName("AutoCollectCashUI");
    B::Fill(root);
    auto& offer = root.AddComponent<AutoCollectCashUI>();

    // The drifting badge: a round cash helper with its caption, from the upper right down the screen. It
    // sways just inside the right column, from the right edge, at any width of the screen: over the column it
    // would hide the buttons' names; it starts under the task panel and ends above the level button.
    GameObject& holder = B::Child(root, "Holder");
    B::Place(holder, {1, 0.5f}, {-360, 340}, {200, 230}).SetPivot({0.5f, 0.5f});
    RoundedBox& badge = B::Box(holder, "Badge", B::Top, {0, 0}, {180, 180}, Color::FromBytes(150, 230, 120),
                               Color::FromBytes(60, 170, 70), 90);
    badge.borderWidth = 7;
    badge.borderColor = Color::white();
    badge.shadowOffset = {0, -8};
    badge.shadowColor = Color(0.2f, 0.1f, 0.05f, 0.35f);
    auto& open = badge.GetGameObject().AddComponent<engine::ui::Button>();
    open.targetGraphic = &badge;
    B::AnswerPress(open);
    offer.m_OpenAutoCollectUIBtn = &open;
    Icon(badge.GetGameObject(), "Icon", "cash_box", B::Centre, {0, 6}, 130, Color::FromBytes(200, 140, 80));
    engine::ui::Text& caption = B::Title(holder, "Name", TextId{56040}, 34, B::Bottom, {0, 0}, {220, 52});
    B::FitOneLine(caption);
    caption.raycastTarget = false;
    offer.m_Paths = {{-360, 340}, {-430, 170}, {-360, 0}, {-430, -170}, {-360, -330}, {-430, -470}};

    // The panel.
    GameObject& panelRoot = B::Child(root, "Panel");
    B::Fill(panelRoot);
    B::DimMask(panelRoot);
    GameObject& panel = B::DialogPanel(panelRoot, {860, 940}, TextId{56040});
    offer.m_AutoCollectCashPanel = &panelRoot;
    offer.m_CloseBtn = &B::CloseButton(panel, "CloseButton");
    Prize(panel, "cash_box", {0, 150}, 280, Color::FromBytes(200, 140, 80));
    B::Label(panel, "Desc", TextId{56041}, 40, FormStyle::Ink, TextAnchor::MiddleCenter, B::Centre, {0, -70},
             {740, 110});
    RoundedBox& pill = B::Box(panel, "Duration", B::Centre, {0, -180}, {380, 84},
                              Color::FromBytes(92, 54, 33, 60), Color::FromBytes(92, 54, 33, 40), 42);
    pill.raycastTarget = false;
    Icon(pill.GetGameObject(), "Clock", "clock", {0, 0.5f}, {56, 0}, 66, Color::FromBytes(120, 180, 255));
    offer.m_TipText =
        &B::Title(pill.GetGameObject(), "Text", LabelText::None(), 42, B::Centre, {46, 2}, {270, 76});
    offer.m_UseBtn = &RewardButton(panel, "UseButton", B::Bottom, {0, 100}, {460, 140});
    panelRoot.SetActive(false);
}

} // namespace Quindle
