// The factory improvement screen's layout: a card per improvement with its picture, name, level pips and
// effect, and its cash, diamond and advert buttons with their grey covers.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/world/forms/UIFactoryImprovement.h"
#include "game/world/widgets/BoostLayout.h"

namespace Quindle
{

using namespace BoostLayout;

namespace
{
// Builds the improvement screen from code: BuildLayout makes the dialog and its close button, then
// Card makes one card for each entry of kKinds. Card adds the row component first and fills its
// references as it creates each part, so that SetItem can later switch those parts on and off.
// Parts that take turns share a place on the card, and the row's state decides which is seen.
// Texts without a fixed label stay empty until the screen opens and refreshes its rows.
constexpr Vector2 PanelSize{960, 1320};
constexpr Vector2 CardSize{860, 330};
constexpr Vector2 ButtonSize{300, 110};

struct Kind
{
    FactoryUpgradeType type;
    TextId name;
    const char* icon;
    Color flat;
};
// The order counts: FreshItems finds a row by its type value less one, so these entries must
// follow the type values.
const Kind kKinds[] = {
    {FactoryUpgradeType::Speed, TextId{56031}, "arrow_up", Color::FromBytes(90, 200, 90)},
    {FactoryUpgradeType::SaleBonus, TextId{56032}, "coin", Color::FromBytes(255, 200, 40)},
    {FactoryUpgradeType::Capacity, TextId{56033}, "cash_box", Color::FromBytes(200, 140, 80)},
};

// Builds one card at offset y from the panel's top and returns its row, which the caller must add
// to the screen's list for it to be refreshed.
UIFactoryImprovementItem& Card(GameObject& panel, const Kind& kind, float y)
{
    RoundedBox& card = B::Box(panel, "Item" + std::to_string(static_cast<int>(kind.type)), B::Top, {0, y},
                              CardSize, Color::FromBytes(255, 252, 244), Color::FromBytes(248, 234, 208), 36);
    card.borderWidth = 5;
    card.borderColor = Color::FromBytes(222, 182, 130);
    card.raycastTarget = false;
    GameObject& root = card.GetGameObject();
    auto& row = root.AddComponent<UIFactoryImprovementItem>();

    // The picture on a turning glow.
    GameObject& spinner = B::Child(root, "RotateCircle");
    B::Place(spinner, B::Centre, {-300, 0}, {200, 200});
    Glow(spinner, {0, 0}, 190);
    row.RotateCircleTransf = &spinner.GetTransform();
    Icon(root, "Icon", kind.icon, B::Centre, {-300, 0}, 150, kind.flat);

    engine::ui::Text& name =
        B::Title(root, "Name", kind.name, 50, B::Centre, {90, 110}, {520, 70}, FormStyle::Outline);
    B::FitOneLine(name);
    // Level pips under the name.
    GameObject& pips = B::Child(root, "Levels");
    B::Place(pips, B::Centre, {0, 32}, {300, 50});
    row.levelItemsParent = &pips.GetTransform();
    for (int i = 0; i < FactoryImprovementProxy::MaxLevel; ++i)
    {
        // The pips are 80 apart and centred for three: x is -80, 0 and 80.
        RoundedBox& pip =
            B::Box(pips, "Level" + std::to_string(i), B::Centre, {-80.0f + 80.0f * i, 0}, {62, 36},
                   Color::FromBytes(214, 204, 190), Color::FromBytes(190, 178, 162), 18);
        pip.raycastTarget = false;
        auto& item = pip.GetGameObject().AddComponent<UIRecruitmentUpgradeLevelItem>();
        // The green mark has the pip's own size and covers it fully, so showing or hiding it
        // switches the pip between bought and empty.
        RoundedBox& owned = B::Box(pip.GetGameObject(), "Owned", B::Centre, {0, 0}, {62, 36},
                                   Color::FromBytes(130, 230, 100), Color::FromBytes(60, 170, 60), 18);
        owned.raycastTarget = false;
        item.ownedMark = &owned.GetGameObject();
        // Added from left to right, because SetItem takes a pip's index as the level it stands
        // for.
        row.UIRecruitmentUpgradeLevelItems.emplace_back(&item);
    }
    // The effect bought so far, beside the pips.
    RoundedBox& effect = B::Box(root, "UpgradeShow", B::Centre, {260, 32}, {170, 60},
                                Color::FromBytes(255, 236, 150), Color::FromBytes(255, 200, 80), 30);
    effect.raycastTarget = false;
    row.upgradeShowObj = &effect.GetGameObject();
    row.upgradeShowTxt = &B::Title(effect.GetGameObject(), "Text", LabelText::None(), 40, B::Centre, {0, 2},
                                   {160, 56}, Color::FromBytes(170, 90, 10));

    // The buttons, under the name.
    GameObject& buttons = B::Child(root, "Btns");
    B::Place(buttons, B::Centre, {90, -84}, {640, 130});
    row.btnsObj = &buttons;
    engine::ui::Text* money = nullptr;
    // IconButton hands back the button's label through the last argument; the row keeps it to
    // write the price.
    engine::ui::Button& cash = IconButton(buttons, "BtnBuy", "cash", LabelText::None(), B::Centre, {-160, 0},
                                          ButtonSize, FormStyle::Green, &money);
    row.btnBuy = &cash;
    Bind(cash, row, &UIFactoryImprovementItem::OnClickCash);
    row.moneytxt = money;
    row.grayMoneyBtnObj = &GreyCover(cash, ButtonSize);
    engine::ui::Text* gems = nullptr;
    engine::ui::Button& diamond = IconButton(buttons, "BtnDiamond", "diamond", LabelText::None(), B::Centre,
                                             {160, 0}, ButtonSize, FormStyle::Blue, &gems);
    row.btnDiamond = &diamond;
    Bind(diamond, row, &UIFactoryImprovementItem::OnClickDiamond);
    row.diamondTxt = gems;
    row.grayDiamondBtnObj = &GreyCover(diamond, ButtonSize);
    // Placed at the same x of -160 as the cash button, which it replaces once the first level is
    // bought.
    engine::ui::Button& ad = IconButton(buttons, "BtnAd", "video", LabelText::Mark("+1"), B::Centre,
                                        {-160, 0}, ButtonSize, FormStyle::Green);
    row.btnAd = &ad;
    Bind(ad, row, &UIFactoryImprovementItem::OnClickAd);
    row.grayAdBtnObj = &GreyCover(ad, ButtonSize);
    // Every level bought.
    RoundedBox& max = B::Box(root, "LevelMax", B::Centre, {90, -84}, {420, 110},
                             Color::FromBytes(255, 214, 90), Color::FromBytes(240, 150, 30), 55);
    max.raycastTarget = false;
    B::Title(max.GetGameObject(), "Text", TextId{56034}, 54, B::Centre, {0, 2}, {400, 100},
             FormStyle::Outline);
    row.levelMaxObj = &max.GetGameObject();
    max.GetGameObject().SetActive(false);
    // The grey look of a row that cannot be bought yet.
    RoundedBox& grey = B::Box(root, "GrayShow", B::Centre, {0, 0}, CardSize,
                              Color::FromBytes(120, 120, 120, 120), Color::FromBytes(90, 90, 90, 120), 36);
    grey.raycastTarget = false;
    row.grayShowObj = &grey.GetGameObject();
    // Both references name the same object, so SetItem must give them the same value; the later
    // call would win otherwise.
    row.UIGrayPanel = &grey.GetGameObject();
    grey.GetGameObject().SetActive(false);
    engine::ui::Graphic& hand =
        Icon(root, "GuideHand", "guide_hand", B::Centre, {-30, -120}, 110, Color::FromBytes(255, 230, 210));
    row.guideHand = &hand.GetGameObject();
    // Starts hidden, and MakeDeal hides it again through HideGuide after a purchase.
    hand.GetGameObject().SetActive(false);
    return row;
}
} // namespace

void UIFactoryImprovement::BuildLayout(GameObject& root)
{
    root.SetName("UIFactoryImprovement");
    auto& screen = root.AddComponent<UIFactoryImprovement>();
    GameObject& panel = B::DialogBase(root, screen, PanelSize, TextId{56030});
    Bind(B::CloseButton(panel, "CloseButton"), screen, &UIFactoryImprovement::OnClickClose);
    float y = -150;
    for (const Kind& kind : kKinds)
    {
        screen.UIRecruitmentUpgradeItems.emplace_back(&Card(panel, kind, y));
        // A card's height plus a gap of 26 makes a step of 356, so the cards sit at -150, -506 and
        // -862.
        y -= CardSize.y + 26;
    }
}

} // namespace Quindle
