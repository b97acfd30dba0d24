// The success dialog's layout: three stars over the ribbon, the player's diamonds and cash on the left bar,
// the reward on a card (a big diamond and a small coin, or a big coin alone), and Next, Home and the reward
// advert.
#include "game/match3/levels/forms/LevelSuccessDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

#include "engine/ui/ModifiedShadow.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/ui/effects/LoopingEffects.h"
#include "game/ui/effects/ShowAnimations.h"
#include "game/ui/effects/Themes.h"
#include "game/ui/forms/LevelFormLayout.h"

namespace Pombrel::Game::Common
{

using namespace LevelFormLayout;

namespace
{
// Makes one square, centred picture and hands back its transform, which is what the dialog keeps
// for its stars and reward pictures. The lambda gives the box the same gold at top and bottom, so
// it has no gradient.
engine::Transform& Icon(GameObject& parent, const std::string& name, const char* sprite, Vector2 position,
                        float size)
{
    engine::ui::Graphic& g =
        B::Art(parent, name, sprite, B::Centre, position, {size, size},
               [](Quindle::RoundedBox& b) { b.color = b.bottomColor = Color::FromBytes(255, 200, 60); });
    // The picture is decoration only. With hits off, a tap on it goes to whatever lies beneath.
    g.raycastTarget = false;
    return g.GetTransform();
}
} // namespace

// Builds the dialog from the top down, each parent before its children, and stores in the
// component the links its methods work through. It leaves the coin and diamond view and
// ContinueArea showing; the coin-only view, the glow, the finger and both advert areas start
// hidden, so the flow has to switch them on.
void LevelSuccessDialog::BuildLayout(GameObject& root)
{
    root.SetName("LevelSuccessDialog");
    auto& dialog = root.AddComponent<LevelSuccessDialog>();
    GameObject& panel = B::DialogBase(root, dialog, {920, 1120}, Quindle::TextId{50103});
    // Without a Header/Title child the theme step is skipped and TitleImage stays null, while the
    // rest of the dialog is still built.
    if (engine::Transform* title = panel.GetTransform().Find("Header/Title"))
    {
        dialog.TitleImage = title->GetGameObject().GetComponent<engine::ui::Text>();
        // The title's colours follow the scene's theme: the first is its own look, the second a warmer one.
        auto& themed = title->GetGameObject().AddComponent<Quindle::ThemeText>();
        const auto* rim = title->GetGameObject().GetComponent<engine::ui::Outline8>();
        // The colours are read from the title as it was built, so the first theme entry and the
        // defaults leave its look unchanged. White and black stand in when the text or its outline
        // is absent.
        const Color own = dialog.TitleImage ? dialog.TitleImage->color : Color::white();
        const Color rimColor = rim ? rim->GetEffectColor() : Color::black();
        themed.colors = {own, Color::FromBytes(255, 236, 150)};
        themed.outlineColors = {rimColor, Color::FromBytes(150, 60, 20)};
        themed.defaultColor = own;
        themed.defaultOutlineColor = rimColor;
    }

    // A slowly turning light behind the stars.
    engine::ui::Image& rays =
        B::Picture(panel, "StarLight", "showcase_rays", B::Centre, {0, 700}, {640, 640});
    // The tint is partly transparent at 0.55, so the panel shows through the light. The picture is
    // made before the stars, which keeps it earlier among the panel's children and so behind them.
    rays.color = Color(1, 0.93f, 0.6f, 0.55f);
    rays.raycastTarget = false;
    auto& lightTheme = rays.GetGameObject().AddComponent<Quindle::ThemeImage>();
    // The first entry and the default are the sprite the image already has; only the second entry
    // changes the picture.
    lightTheme.themes = {rays.sprite, Quindle::UIAtlasSprites::Get("spark")};
    lightTheme.defaultSprite = rays.sprite;
    auto& turn = rays.GetGameObject().AddComponent<Quindle::AutoRotation>();
    turn.m_RotDirection = Quindle::RotateDirection::Foward;
    turn.m_RotSpeed = 24;
    // Three stars over the top of the ribbon, the middle one higher and larger.
    const Vector2 starPos[3] = {{-230, 700}, {0, 745}, {230, 700}};
    const float starSize[3] = {180, 240, 180};
    // Position and size are paired by index. For i = 1 the star stands at (0, 745) with size 240,
    // which is 45 higher and 60 larger than its neighbours. The list is filled from left to right,
    // so stars[1] is the middle one.
    for (int i = 0; i < 3; ++i)
        dialog.stars.push_back(&Icon(panel, "Star" + std::to_string(i), "star", starPos[i], starSize[i]));
    // Little stars twinkling round them, each at its own moment.
    const Vector2 sparklePos[4] = {{-360, 790}, {-120, 860}, {130, 850}, {350, 780}};
    for (int i = 0; i < 4; ++i)
    {
        engine::ui::Image& sparkle =
            B::Picture(panel, "Twinkle" + std::to_string(i), "star", B::Centre, sparklePos[i], {56, 56});
        sparkle.raycastTarget = false;
        auto& twinkle = sparkle.GetGameObject().AddComponent<Quindle::StarTwinkle>();
        twinkle.starImage = &sparkle;
        // The delays come out as 0, 0.3, 0.6 and 0.9, which keeps the four from pulsing together.
        twinkle.animationDelay = 0.3f * static_cast<float>(i);
        twinkle.startAlpha = 0.2f;
        twinkle.duration = 0.8f;
        twinkle.interval = 0.6f;
    }

    GameObject& bar = B::Child(panel, "LeftBar");
    // The anchor is the middle of the panel's top edge, so a negative y moves the bar down.
    B::Place(bar, {0.5f, 1}, {0, -140}, {820, 100});
    dialog.valueBar = &bar;
    const Counter diamonds =
        CounterCell(bar, "DiamondCurrentCell", "diamond", "Diamond", B::Centre, {-200, 0}, 340);
    dialog.DiamondBalance = diamonds.value;
    // The two cells are 340 wide around x = -200 and x = 200, covering -370 to -30 and 30 to 370,
    // within the bar's half width of 410.
    const Counter coins = CounterCell(bar, "CoinCurrentCell", "coin", "Coin", B::Centre, {200, 0}, 340);
    dialog.CoinBalance = coins.value;

    Quindle::RoundedBox& card = Card(panel, "RewardCard", {0.5f, 1}, {0, -280}, {780, 360});
    GameObject& both = B::Child(card.GetGameObject(), "CoinAndDiamondContain");
    // This container and OnlyCoinContain both fill the whole card, so they overlap and just one of
    // them should be active at a time.
    B::Fill(both);
    dialog.CoinAndDiamondContain = &both;
    dialog.MidDiamondImage = &Icon(both, "MidDiamondImage", "diamond", {-150, 20}, 230);
    // The reward's picture springs into place each time it shows.
    dialog.MidDiamondImage->GetGameObject().AddComponent<Quindle::VineBounce>();
    // Built without a caption, because the amount depends on the level's result and is written
    // through this link later.
    dialog.DiamondText =
        &B::Title(both, "DiamondText", Quindle::LabelText::None(), 84, B::Centre, {110, 40}, {320, 120});
    dialog.MidCoinImage = &Icon(both, "MidCoinImage", "coin", {60, -110}, 90);
    dialog.LittleCoinText =
        &B::Title(both, "LittleCoinText", Quindle::LabelText::None(), 52, B::Centre, {200, -110}, {220, 80});
    GameObject& onlyCoin = B::Child(card.GetGameObject(), "OnlyCoinContain");
    B::Fill(onlyCoin);
    dialog.OnlyCoinContain = &onlyCoin;
    dialog.CoinBigImage = &Icon(onlyCoin, "CoinBigImage", "coin", {-130, 0}, 230);
    dialog.CoinBigImage->GetGameObject().AddComponent<Quindle::VineBounce>();
    dialog.CoinText =
        &B::Title(onlyCoin, "CoinText", Quindle::LabelText::None(), 84, B::Centre, {130, 0}, {320, 120});
    onlyCoin.SetActive(false);
    GameObject& sparkle = B::Child(card.GetGameObject(), "MovesAddParticle");
    // Same position as MidDiamondImage, so the glow sits on the diamond. That container fills the
    // card, so the coordinates agree; move both together.
    B::Place(sparkle, B::Centre, {-150, 20}, {300, 300});
    B::Art(sparkle, "Glow", "confetti", B::Centre, {0, 0}, {300, 300},
           [](Quindle::RoundedBox& b) { b.color = b.bottomColor = Color(1, 1, 0.6f, 0.5f); })
        .raycastTarget = false;
    dialog.MovesAddParticle = &sparkle;
    sparkle.SetActive(false);

    GameObject& cont = B::Child(panel, "ContinueArea");
    B::Place(cont, B::Bottom, {0, 40}, {880, 400});
    dialog.ContinueArea = &cont;
    engine::ui::Button& next = B::Button(cont, "NextButton", Quindle::TextId{59021}, B::Bottom, {150, 40},
                                         {420, 150}, Quindle::FormStyle::Green);
    Bind(next, dialog, &LevelSuccessDialog::OnClickNextBtn);
    dialog.NextButton = &next.GetGameObject();
    // Home covers x from -380 to -80 and Next from -60 to 360, which leaves 20 between them.
    // Widening either one needs a shift of the other.
    Bind(B::Button(cont, "HomeButton", Quindle::TextId{59022}, B::Bottom, {-230, 40}, {300, 150},
                   Quindle::FormStyle::Blue),
         dialog, &LevelSuccessDialog::BackToDressUp);
    engine::ui::Button& more =
        AdvertButton(cont, "MoreButton", Quindle::TextId{59023}, B::Bottom, {0, 250}, {640, 130});
    // DoubleButton in DiamondAdBtnArea calls the same handler, so a change there affects both
    // buttons.
    Bind(more, dialog, &LevelSuccessDialog::ClickDoubleBtn);
    dialog.MoreButton = &more.GetGameObject();

    // As a child of the Next button, the hand moves and hides with it. It must not take hits, or
    // it would cover part of the button it points to.
    GameObject& finger = B::Child(next.GetGameObject(), "Finger");
    B::Place(finger, {1, 0}, {-40, -30}, {140, 140});
    B::Art(finger, "Hand", "hand", B::Centre, {0, 0}, {140, 140},
           [](Quindle::RoundedBox& b) { b.color = b.bottomColor = Color::FromBytes(255, 226, 200); })
        .raycastTarget = false;
    dialog.Finger = &finger;
    finger.SetActive(false);

    // The areas the flow switches to only when asked (the coin and diamond adverts).
    GameObject& coinAd = B::Child(panel, "CoinAdBtnArea");
    // Both advert areas have the same place and size and also lie over ContinueArea, so showing
    // one calls for hiding the others.
    B::Place(coinAd, B::Bottom, {0, 200}, {880, 200});
    engine::ui::Text* coinAdCaption = nullptr;
    Bind(AdvertButton(coinAd, "CoinAdButton", Quindle::TextId{10017}, B::Centre, {0, 0}, {560, 140},
                      &coinAdCaption),
         dialog, &LevelSuccessDialog::OnCoinAdBtnClick);
    // The caption pointer is filled in by the AdvertButton call above, so it can be stored only
    // after that call.
    dialog.CoinAdText = coinAdCaption;
    dialog.CoinAdBtnArea = &coinAd;
    coinAd.SetActive(false);
    GameObject& diamondAd = B::Child(panel, "DiamondAdBtnArea");
    B::Place(diamondAd, B::Bottom, {0, 200}, {880, 200});
    Bind(AdvertButton(diamondAd, "DoubleButton", Quindle::TextId{59023}, B::Centre, {-150, 0}, {420, 140}),
         dialog, &LevelSuccessDialog::ClickDoubleBtn);
    // Carries the same text as NextButton but runs ClickNormalBtn, so the two are not
    // interchangeable.
    Bind(B::Button(diamondAd, "NormalButton", Quindle::TextId{59021}, B::Centre, {250, 0}, {260, 140},
                   Quindle::FormStyle::Green),
         dialog, &LevelSuccessDialog::ClickNormalBtn);
    dialog.DiamondAdBtnArea = &diamondAd;
    diamondAd.SetActive(false);
}

} // namespace Pombrel::Game::Common
