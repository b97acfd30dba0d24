// The store upgrade screen's layout: a titled panel with the store's row at the top, a tab per waiter slot
// under it and the chosen waiter's panel below; a clear blocker for the camera pans.
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/world/stores/forms/StoreUpgradeCells.h"
#include "game/world/stores/forms/UIStoreUpgrade.h"

namespace Quindle
{

using namespace FormLayout;

namespace
{
// The number of tabs and panels built, whatever the store has. OnOpen hides those beyond the
// store's own slot count, so a store with more than three slots needs this raised and the tab
// spacing in BuildTab changed with it.
constexpr int Slots = 3;

// The star made along with the bar is handed back through `sparkle`, so the cell can keep a
// reference to it; it stays empty if no star is set.
CustomProgress& Bar(GameObject& parent, Vector2 position, engine::Ref<engine::GameObject>& sparkle)
{
    GameObject* star = nullptr;
    CustomProgress& bar = B::UpgradeBar(parent, position, {300, 36}, &star);
    sparkle = star;
    return bar;
}

// A pay button with an icon and a caption; its object is returned.
GameObject& Pay(GameObject& parent, const std::string& name, const char* icon, const LabelText& caption,
                Vector2 position, const FormStyle::ButtonColors& colors, std::function<void()> click,
                engine::ui::Text** text = nullptr, engine::ui::Image** iconImage = nullptr)
{
    engine::ui::Text* label = nullptr;
    engine::ui::Button& button =
        B::Button(parent, name, caption, {1, 0.5f}, position, {240, 100}, colors, &label);
    if (label)
    {
        // Shifted right to leave the left end of the button to the icon.
        engine::ui::RectOf(&label->GetGameObject()).SetAnchoredPosition({44, 2});
        label->fontSize = 36;
        B::FitOneLine(*label);
    }
    engine::ui::Image& image = B::Picture(button.GetGameObject(), "Icon", icon, {0, 0.5f}, {14, 2}, {58, 58});
    button.onClick.AddListener(std::move(click));
    // Both outputs are optional. Callers ask for them only where the cell keeps the caption or
    // icon, as with the cash price; the advert and ticket captions are fixed here.
    if (text) *text = label;
    if (iconImage) *iconImage = &image;
    return button.GetGameObject();
}

// Built hidden; RefreshGuide shows it through Point, which sets its own start position, so the
// place given here does not decide where a tab's hand appears.
engine::ui::Image& Hand(GameObject& parent, engine::Ref<engine::GameObject>& out)
{
    engine::ui::Image& hand = B::Picture(parent, "GuideHand", "hand", {1, 0.5f}, {-18, 45}, {90, 90});
    out = &hand.GetGameObject();
    hand.GetGameObject().SetActive(false);
    return hand;
}

// Positions count down from the panel's top edge. The cards and tabs stack as 150 + 260 = 410,
// then 440 + 120 = 560, then 580 + 300 = 880, inside the panel's height of 920; a taller card has
// to push the ones below it down.
GameObject& Card(GameObject& parent, const std::string& name, Vector2 position, Vector2 size)
{
    RoundedBox& card =
        B::Box(parent, name, B::Top, position, size, FormStyle::PanelTop, FormStyle::PanelBottom, 28);
    card.borderWidth = 4;
    card.borderColor = FormStyle::PanelEdge;
    // The card is only a backdrop and must not take taps itself; the buttons on it do that.
    card.raycastTarget = false;
    return card.GetGameObject();
}

// The cash, advert, ticket and max buttons are all built on the same spot at the right of the row,
// so they cover one another unless the cell shows one at a time.
void BuildStoreRow(GameObject& panel, UIStoreUpgrade& form)
{
    GameObject& row = Card(panel, "StoreRow", {0, -150}, {900, 260});
    auto& cell = row.AddComponent<StoreLevelUpgradeCell>();
    engine::Ref<StoreLevelUpgradeCell> ref(&cell);
    // A radius of 85 is half of 170, which makes the frame a circle.
    RoundedBox& frame = B::Box(row, "Frame", {0, 0.5f}, {110, 10}, {170, 170}, Color::white(),
                               Color::FromBytes(236, 226, 206), 85);
    frame.raycastTarget = false;
    cell.IconImg = &B::Picture(frame.GetGameObject(), "Icon", "store_icon", B::Centre, {0, 0}, {130, 130});
    cell.LevelText = &B::LevelRibbon(row, {110, -84});
    cell.StoreNameTxt = &B::Label(row, "Name", LabelText::None(), 42, FormStyle::Ink, TextAnchor::MiddleLeft,
                                  {0, 0.5f}, {300, 76}, {320, 56}, true);
    cell.Progress = &Bar(row, {300, 16}, cell.ProgressParticleAni);
    cell.CurrentValue = &B::Label(row, "Current", LabelText::None(), 36, FormStyle::Ink,
                                  TextAnchor::MiddleLeft, {0, 0.5f}, {300, -50}, {160, 50}, true);
    cell.Arrow = &B::Picture(row, "Arrow", "arrow_right", {0, 0.5f}, {450, -50}, {44, 44}).GetGameObject();
    cell.NextValue = &B::Label(row, "Next", LabelText::None(), 36, Color::FromBytes(46, 150, 64),
                               TextAnchor::MiddleLeft, {0, 0.5f}, {500, -50}, {130, 50}, true);
    // Pay fills this in during the call below, so it can be copied to the cell only after that
    // call returns.
    engine::ui::Text* cash = nullptr;
    cell.CashButton = &Pay(
        row, "CashButton", "coin", LabelText::None(), {-24, 0}, FormStyle::Green,
        [ref]
        {
            if (ref) ref->ClickCashButton();
        },
        &cash);
    cell.CashText = cash;
    cell.AdButton = &Pay(row, "AdButton", "video", TextId{54020}, {-24, 0}, FormStyle::Blue,
                         [ref]
                         {
                             if (ref) ref->ClickAdButton();
                         });
    cell.TicketButton = &Pay(row, "TicketButton", "ticket", LabelText::Mark("1"), {-24, 0}, FormStyle::Blue,
                             [ref]
                             {
                                 if (ref) ref->ClickTicketButton();
                             });
    // Has no click handler and is not interactable: it serves as a sign in the place of the pay
    // buttons.
    engine::ui::Button& max =
        B::Button(row, "MaxButton", TextId{156}, {1, 0.5f}, {-24, 0}, {240, 100}, FormStyle::Blue);
    max.SetInteractable(false);
    cell.MaxButton = &max.GetGameObject();
    form.StoreLevelUpgradeCell_ = &cell;
}

void BuildTab(GameObject& panel, UIStoreUpgrade& form, int i)
{
    GameObject& tab = B::Child(panel, "Tab" + std::to_string(i + 1));
    // Tabs 0, 1 and 2 land at x = -290, 0 and 290. With a width of 270 that leaves gaps of 20.
    B::Place(tab, B::Top, {-290 + 290.0f * static_cast<float>(i), -440}, {270, 120});
    auto& cell = tab.AddComponent<StorePorterUpgradeClickCell>();
    // 10 units larger than the button on each side, so it shows as a glowing rim around it when
    // lit.
    RoundedBox& lit = B::Box(tab, "Chosen", B::Centre, {0, 0}, {270, 120}, Color::FromBytes(255, 226, 110),
                             Color::FromBytes(255, 170, 40), 26);
    lit.raycastTarget = false;
    cell.ClickBgObj = &lit.GetGameObject();
    engine::ui::Button& button =
        B::Button(tab, "Button", LabelText::None(), B::Centre, {0, 0}, {250, 100}, FormStyle::Blue);
    cell.ClickBtn = &button;
    GameObject& face = button.GetGameObject();
    cell.PorterIcon = &B::Picture(face, "Porter", "waiter_1", {0, 0.5f}, {8, 2}, {72, 72});
    cell.GoodsIcon = &B::Picture(face, "Goods", "item_crate", {0, 0.5f}, {74, -14}, {44, 44});
    cell.LevelText = &B::Title(face, "Level", LabelText::None(), 32, {1, 0.5f}, {-10, 2}, {110, 60});
    B::FitOneLine(*cell.LevelText);
    cell.PorterImages = {UIAtlasSprites::Get("waiter_1"), UIAtlasSprites::Get("waiter_2")};
    Hand(tab, cell.GuideHand);
    // The position in this list is the slot number. OnOpen, ChooseTab and RefreshGuide pair tab
    // and panel by index, so both lists must be filled in the same order.
    form.PorterUpgradeClickCells.emplace_back(&cell);
}

// The panels of all slots lie on the same spot and are told apart only by which one is active;
// ChooseTab and ChooseHireCell keep it to one at most.
void BuildWaiterPanel(GameObject& panel, UIStoreUpgrade& form, int i)
{
    GameObject& row = Card(panel, "Waiter" + std::to_string(i + 1), {0, -580}, {900, 300});
    auto& cell = row.AddComponent<StorePorterUpgradeCell>();
    engine::Ref<StorePorterUpgradeCell> ref(&cell);
    RoundedBox& frame = B::Box(row, "Frame", {0, 0.5f}, {110, 20}, {170, 170}, Color::white(),
                               Color::FromBytes(236, 226, 206), 85);
    frame.raycastTarget = false;
    cell.PorterIcon = &B::Picture(frame.GetGameObject(), "Porter", "waiter_1", B::Centre, {0, 0}, {130, 130});
    cell.PorterImages = {UIAtlasSprites::Get("waiter_1"), UIAtlasSprites::Get("waiter_2")};
    cell.GoodsIcons.emplace_back(
        &B::Picture(frame.GetGameObject(), "Goods", "item_crate", {1, 0}, {-10, 10}, {64, 64}));
    // Hired: its level, its load now and after the next level.
    GameObject& unlocked = B::Child(row, "Unlocked");
    // Stretched over the whole row, so the offsets of its children count from the row's edges just
    // as those placed on the row directly.
    B::Fill(unlocked);
    cell.PorterUnlocked = &unlocked;
    cell.LevelText = &B::LevelRibbon(unlocked, {110, -84});
    cell.Progress = &Bar(unlocked, {300, 40}, cell.ProgressParticleAni);
    B::Picture(unlocked, "LoadIcon", "upgrade_cart", {0, 0.5f}, {300, -40}, {56, 56});
    cell.CurrentValue = &B::Label(unlocked, "Current", LabelText::None(), 38, FormStyle::Ink,
                                  TextAnchor::MiddleLeft, {0, 0.5f}, {370, -40}, {90, 50}, true);
    cell.Arrow =
        &B::Picture(unlocked, "Arrow", "arrow_right", {0, 0.5f}, {460, -40}, {44, 44}).GetGameObject();
    cell.NextValue = &B::Label(unlocked, "Next", LabelText::None(), 38, Color::FromBytes(46, 150, 64),
                               TextAnchor::MiddleLeft, {0, 0.5f}, {510, -40}, {110, 50}, true);
    // Not hired yet: the hire offer.
    GameObject& init = B::Child(row, "Init");
    B::Fill(init);
    cell.PorterInit = &init;
    B::Label(init, "Hire", TextId{232}, 44, FormStyle::Ink, TextAnchor::MiddleLeft, {0, 0.5f}, {300, 20},
             {300, 60}, true);
    engine::ui::Text* cash = nullptr;
    engine::ui::Image* cashIcon = nullptr;
    // Placed on the row and not inside Unlocked or Init, so switching between those two groups
    // leaves the pay buttons alone. Cash at y = 40 and the advert or ticket at y = -76 are 116
    // apart; with a height of 100 that leaves a gap of 16.
    GameObject& cashButton = Pay(
        row, "CashButton", "coin", LabelText::None(), {-24, 40}, FormStyle::Green,
        [ref]
        {
            if (ref) ref->ClickCashButton();
        },
        &cash, &cashIcon);
    cell.CashButton = &cashButton;
    cell.CashText = cash;
    cell.CashIcon = cashIcon;
    // The button's own background, as distinct from the coin icon kept in CashIcon.
    cell.CashButtonImage = cashButton.GetComponent<engine::ui::Image>();
    cell.AdButton = &Pay(row, "AdButton", "video", TextId{54020}, {-24, -76}, FormStyle::Blue,
                         [ref]
                         {
                             if (ref) ref->ClickAdButton();
                         });
    // Shares its place with the advert button, so only one of the two can be shown at a time.
    cell.TicketButton = &Pay(row, "TicketButton", "ticket", LabelText::Mark("1"), {-24, -76}, FormStyle::Blue,
                             [ref]
                             {
                                 if (ref) ref->ClickTicketButton();
                             });
    // Centred on the row, where it overlaps both pay button places; it needs them hidden when it
    // shows.
    engine::ui::Button& max =
        B::Button(row, "MaxButton", TextId{156}, {1, 0.5f}, {-24, 0}, {240, 100}, FormStyle::Blue);
    max.SetInteractable(false);
    cell.MaxButton = &max.GetGameObject();
    // Added after the buttons and on the row itself, so the hand lies over the cash button and
    // does not depend on whether the waiter is hired.
    Hand(row, cell.GuideHand);
    form.PorterUpgradeCells.emplace_back(&cell);
}
} // namespace

// The order matters: the form component must exist before DialogBase receives it, and the
// background mask and header are looked up only after that call.
void UIStoreUpgrade::BuildLayout(GameObject& root)
{
    root.SetName("UIStoreUpgrade");
    auto& form = root.AddComponent<UIStoreUpgrade>();
    GameObject& panel = B::DialogBase(root, form, {980, 920}, TextId{357});
    // If the header has no such child, TitleTxt stays empty and OnOpen leaves the title built
    // above as it is. Otherwise OnOpen writes the title anew on each opening.
    if (engine::Transform* title = panel.GetTransform().Find("Header/Title"))
        form.TitleTxt = title->GetGameObject().GetComponent<engine::ui::Text>();
    const Ref<UIStoreUpgrade> self(&form);
    engine::ui::Button& close = B::CloseButton(panel, "CloseButton");
    close.onClick.AddListener(
        [self]
        {
            if (self) self->Close();
        });
    form.CloseButton = &close;
    if (auto* mask = form.maskBg.Get())
    {
        auto& bg = mask->GetGameObject().AddComponent<engine::ui::Button>();
        bg.targetGraphic = mask;
        // Tapping outside the panel goes through the same Close as the button, so the hiring guide
        // holds back both.
        bg.onClick.AddListener(
            [self]
            {
                if (self) self->Close();
            });
        form.ClickBg = &bg;
    }
    BuildStoreRow(panel, form);
    for (int i = 0; i < Slots; ++i)
        BuildTab(panel, form, i);
    for (int i = 0; i < Slots; ++i)
        BuildWaiterPanel(panel, form, i);
    // A clear cover that keeps taps off the screen while the camera shows a new waiter.
    GameObject& blocker = B::Child(root, "MaskClick");
    // A child of the root and added last, so it covers the whole dialog, close button included,
    // and not just the panel.
    B::Fill(blocker);
    auto& clear = blocker.AddComponent<RoundedBox>();
    // Invisible through zero alpha, while raycastTarget is left untouched, unlike on the cards:
    // the box has to catch the taps it covers.
    clear.color = Color(0, 0, 0, 0);
    clear.radius = 0;
    // Starts off, since an active cover would block the screen; the waiter cells switch it through
    // the callback given in OnOpen.
    blocker.SetActive(false);
    form.maskClickObj = &blocker;
}

} // namespace Quindle
