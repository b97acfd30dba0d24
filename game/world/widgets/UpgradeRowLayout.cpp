// The look of an upgrade row, shared by the porter, overseer and line manager screens.
#include "engine/ui/Image.h"
#include "game/ui/FormBuilder.h"
#include "game/world/widgets/UpgradeRow.h"

namespace Quindle
{

using namespace FormLayout;

namespace
{
constexpr float RowWidth = 860;
constexpr float RowHeight = 300;
constexpr int Pips = 8;

// A sprite of the UI atlas, or a soft round stand-in while the atlas is not loaded.
engine::ui::Graphic& Picture(GameObject& parent, const std::string& name, const char* sprite, Vector2 anchor,
                             Vector2 position, Vector2 size, Color flat)
{
    engine::ui::Graphic& g = B::Art(parent, name, sprite, anchor, position, size,
                                    [flat](RoundedBox& box)
                                    {
                                        box.color = flat;
                                        box.bottomColor = flat;
                                        box.radius = 999;
                                    });
    g.raycastTarget = false;
    return g;
}

// A dark translucent cover over a button that cannot be used now.
GameObject& GreyCover(GameObject& button, Vector2 size)
{
    RoundedBox& cover = B::Box(button, "Gray", B::Centre, {0, 0}, size, Color::FromBytes(60, 60, 60, 150),
                               Color::FromBytes(40, 40, 40, 170), 28);
    cover.raycastTarget = false;
    GameObject& go = cover.GetGameObject();
    go.SetActive(false);
    return go;
}

// A payment button: an icon and a price or caption on the button's face.
engine::ui::Button& PayButton(GameObject& card, const std::string& name, Vector2 position,
                              const FormStyle::ButtonColors& colors, const char* icon, Color iconFlat,
                              const LabelText& caption, engine::ui::Text** text)
{
    engine::ui::Button& button =
        B::Button(card, name, LabelText::None(), {1, 0}, position, {230, 96}, colors);
    GameObject& face = button.GetGameObject();
    // Placed by their left edges (a builder's rect pivots at its anchor): the icon, then the value beside it.
    Picture(face, "Icon", icon, {0, 0.5f}, {14, 2}, {64, 64}, iconFlat);
    engine::ui::Text& label = B::Title(face, "Value", caption, 40, {0, 0.5f}, {84, 2}, {134, 80});
    B::FitOneLine(label);
    if (text) *text = &label;
    return button;
}
} // namespace

UpgradeRow& UpgradeRow::BuildRow(GameObject& parent, const std::string& name, float y, const LabelText& title,
                                 const char* iconSprite, const std::function<UpgradeRow&(GameObject&)>& add)
{
    GameObject& row = B::Child(parent, name);
    B::Place(row, B::Top, {0, y}, {RowWidth, RowHeight});
    UpgradeRow& item = add(row);
    RoundedBox& card = B::Box(row, "Card", B::Centre, {0, 0}, {RowWidth, RowHeight}, FormStyle::PanelTop,
                              FormStyle::PanelBottom, 28);
    card.borderWidth = 4;
    card.borderColor = FormStyle::PanelEdge;
    card.raycastTarget = false;
    GameObject& c = card.GetGameObject();

    // Every part is placed by the edge or corner at its anchor (a builder's rect pivots there): the icon on
    // its ring at the left, the title, the level pips under it and the effect at the right, the buttons at
    // the foot right of the icon. The icon on its turning ring.
    GameObject& ringHolder = B::Child(c, "Ring");
    // The ring turns about its middle, so it pivots there.
    B::Place(ringHolder, {0, 0.5f}, {120, 14}, {200, 200}).SetPivot({0.5f, 0.5f});
    Picture(ringHolder, "Glow", "upgrade_glow", B::Centre, {0, 0}, {200, 200},
            Color::FromBytes(255, 236, 170, 120));
    item.RotateCircleTransf = &ringHolder.GetTransform();
    Picture(c, "Icon", iconSprite, {0, 0.5f}, {45, 14}, {150, 150}, Color::FromBytes(255, 200, 120));

    engine::ui::Text& caption = B::Label(c, "Title", title, 40, FormStyle::Ink, TextAnchor::MiddleLeft,
                                         {0, 1}, {240, -40}, {360, 56}, true);
    B::FitOneLine(caption);
    // The current effect (+3, +20%).
    RoundedBox& effect = B::Box(c, "Effect", {1, 1}, {-40, -40}, {170, 56}, Color::FromBytes(214, 255, 200),
                                Color::FromBytes(160, 226, 140), 28);
    effect.raycastTarget = false;
    item.upgradeShowObj = &effect.GetGameObject();
    item.upgradeShowTxt =
        &B::Label(effect.GetGameObject(), "Text", LabelText::None(), 34, Color::FromBytes(30, 110, 40),
                  TextAnchor::MiddleCenter, B::Centre, {0, 0}, {160, 52}, true);

    // The level pips in a row under the title.
    GameObject& pips = B::Child(c, "Levels");
    B::Place(pips, {0, 1}, {240, -108}, {Pips * 52.0f, 44});
    item.levelItemsParent = &pips.GetTransform();
    for (int i = 0; i < Pips; ++i)
    {
        GameObject& pip = B::Child(pips, "Level" + std::to_string(i));
        B::Place(pip, {0, 0.5f}, {4 + i * 52.0f, 0}, {44, 44});
        Picture(pip, "Empty", "upgrade_pip", B::Centre, {0, 0}, {40, 40}, Color::FromBytes(220, 200, 170));
        auto& level = pip.AddComponent<UIRecruitmentUpgradeLevelItem>();
        engine::ui::Graphic& full = Picture(pip, "Owned", "upgrade_pip_full", B::Centre, {0, 0}, {40, 40},
                                            Color::FromBytes(255, 196, 40));
        level.ownedMark = &full.GetGameObject();
        full.GetGameObject().SetActive(false);
    }

    // The buttons at the row's foot: cash or advert, and diamonds.
    GameObject& buttons = B::Child(c, "Buttons");
    B::Fill(buttons);
    item.btnsObj = &buttons;
    engine::ui::Text* cash = nullptr;
    engine::ui::Button& buy = PayButton(buttons, "Cash", {-290, 36}, FormStyle::Green, "coin",
                                        Color::FromBytes(255, 200, 40), LabelText::None(), &cash);
    item.btnBuy = &buy;
    item.moneytxt = cash;
    item.grayMoneyBtnObj = &GreyCover(buy.GetGameObject(), {230, 96});
    engine::ui::Button& ad = PayButton(buttons, "Ad", {-290, 36}, FormStyle::Blue, "video", Color::white(),
                                       TextId{55010}, nullptr);
    item.btnAd = &ad;
    item.grayAdBtnObj = &GreyCover(ad.GetGameObject(), {230, 96});
    engine::ui::Text* diamonds = nullptr;
    engine::ui::Button& gem = PayButton(buttons, "Diamond", {-40, 36}, FormStyle::Red, "diamond",
                                        Color::FromBytes(80, 200, 250), LabelText::None(), &diamonds);
    item.btnDiamond = &gem;
    item.diamondTxt = diamonds;
    item.grayDiamondBtnObj = &GreyCover(gem.GetGameObject(), {230, 96});

    // At the top level: a badge instead of the buttons.
    RoundedBox& max = B::Box(c, "Max", {1, 0}, {-40, 36}, {300, 96}, Color::FromBytes(255, 226, 110),
                             Color::FromBytes(255, 170, 40), 48);
    max.raycastTarget = false;
    B::Title(max.GetGameObject(), "Text", TextId{156}, 48, B::Centre, {0, 2}, {280, 90});
    item.levelMaxObj = &max.GetGameObject();
    max.GetGameObject().SetActive(false);

    // The guide hand pointing at the cash button.
    engine::ui::Graphic& hand =
        Picture(c, "GuideHand", "guide_hand", {1, 0}, {-330, 10}, {90, 90}, Color::FromBytes(255, 232, 210));
    item.guideHand = &hand.GetGameObject();
    hand.GetGameObject().SetActive(false);
    return item;
}

} // namespace Quindle
