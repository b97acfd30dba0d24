// The bonus level dialog's layout: a pile of coins, what the level is about and Play.
#include "game/match3/levels/forms/BonusLevelDialog.h"

#include "game/ui/forms/LevelFormLayout.h"

namespace Pombrel::Game::Common
{

using namespace LevelFormLayout;

void BonusLevelDialog::BuildLayout(GameObject& root)
{
    root.SetName("BonusLevelDialog");
    auto& dialog = root.AddComponent<BonusLevelDialog>();
    GameObject& panel = B::DialogBase(root, dialog, {900, 940}, Quindle::TextId{59014});
    Bind(B::CloseButton(panel, "CloseButton"), dialog, &BonusLevelDialog::OnCloseButtonPressed);
    // The pile just under the title, the words under the pile, clear of it.
    Quindle::RoundedBox& card = Card(panel, "Coins", {0.5f, 1}, {0, -150}, {680, 300});
    for (int i = 0; i < 5; ++i)
    {
        const float x = (static_cast<float>(i) - 2) * 80, y = i % 2 == 0 ? 10.0f : 50.0f;
        B::Art(card.GetGameObject(), "Coin" + std::to_string(i), "coin", B::Centre, {x, y}, {150, 150},
               [](Quindle::RoundedBox& b) { b.color = b.bottomColor = Color::FromBytes(255, 200, 40); })
            .raycastTarget = false;
    }
    B::Label(panel, "Text", Quindle::TextId{59015}, 46, Quindle::FormStyle::Ink, TextAnchor::MiddleCenter,
             B::Centre, {0, -80}, {780, 160});
    Bind(B::Button(panel, "PlayButton", Quindle::TextId{59002}, B::Bottom, {0, 90}, {460, 150},
                   Quindle::FormStyle::Green),
         dialog, &BonusLevelDialog::OnPlayButtonPressed);
}

} // namespace Pombrel::Game::Common
