// What the layouts of the reward dialogs share (the boosts' first, then the client orders' and the meta
// features'): the reward amount with its icon, a glow behind the prize, and the buttons that pay for a reward
// with an advert, a video ticket or diamonds.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/services/ads/ButtonAd.h"
#include "game/services/forms/ServiceLayout.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/effects/LoopTweens.h"

namespace Quindle::BoostLayout
{

using namespace FormLayout;
using ServiceLayout::Bind;
using ServiceLayout::Icon;

// A soft golden glow behind a prize, breathing gently while it shows.
inline void Glow(GameObject& parent, Vector2 position, float size)
{
    RoundedBox& glow =
        B::Box(parent, "Glow", B::Centre, position, {size, size}, Color::FromBytes(255, 244, 190, 210),
               Color::FromBytes(255, 214, 110, 120), size * 0.5f);
    glow.raycastTarget = false;
    auto& breathe = glow.GetGameObject().AddComponent<TweenScale>();
    breathe.startValue = 1;
    breathe.endValue = 1.08f;
    breathe.duration = 1.2f;
    breathe.ease = engine::Ease::InOutSine;
    RoundedBox& core =
        B::Box(glow.GetGameObject(), "Core", B::Centre, {0, 0}, {size * 0.7f, size * 0.7f},
               Color::FromBytes(255, 255, 240, 230), Color::FromBytes(255, 236, 170, 200), size * 0.35f);
    core.raycastTarget = false;
}

// The big prize picture of a dialog, on its glow.
inline engine::ui::Graphic& Prize(GameObject& panel, const char* sprite, Vector2 position, float size,
                                  Color flat)
{
    Glow(panel, position, size * 1.45f);
    return Icon(panel, "Prize", sprite, B::Centre, position, size, flat);
}

// "+1.2k" next to a small currency icon, centred on `position`.
inline engine::ui::Text& Amount(GameObject& panel, const std::string& name, const char* icon,
                                Vector2 position, int fontSize = 84)
{
    // The amount's box starts right of the icon, so that a long amount shrinks to fit rather than run over
    // it.
    constexpr float width = 600;
    RoundedBox& pill =
        B::Box(panel, name, B::Centre, position, {width, fontSize * 1.5f}, Color::FromBytes(92, 54, 33, 60),
               Color::FromBytes(92, 54, 33, 40), fontSize * 0.75f);
    pill.raycastTarget = false;
    Icon(pill.GetGameObject(), "Icon", icon, {0, 0.5f}, {fontSize * 0.9f, 0}, fontSize * 1.2f,
         Color::FromBytes(255, 200, 40));
    const float textLeft = fontSize * 1.6f, textWidth = width - textLeft - fontSize * 0.5f;
    engine::ui::Text& text =
        B::Title(pill.GetGameObject(), "Text", LabelText::None(), fontSize, B::Centre,
                 {textLeft + textWidth / 2 - width / 2, 4}, {textWidth, fontSize * 1.4f});
    B::FitOneLine(text);
    return text;
}

// Where a button's small icon and its caption stand: the icon near the left end, the caption in the room
// right of it (a long caption shrinks there rather than run under the icon).
struct IconCaptionPlaces
{
    Vector2 iconPosition, captionPosition, captionSize;
    float iconSize;
};
inline IconCaptionPlaces IconCaption(Vector2 size)
{
    const float iconLeft = size.y * 0.3f, iconSize = size.y * 0.62f, gap = 8, right = 20;
    const float captionLeft = iconLeft + iconSize + gap;
    const float captionWidth = size.x - captionLeft - right;
    return {{iconLeft, size.y * 0.04f},
            {captionLeft + captionWidth / 2 - size.x / 2, size.y * 0.06f},
            {captionWidth, size.y},
            iconSize};
}

// A button whose caption sits right of a small icon (the advert's film, the ticket, the diamond).
inline engine::ui::Button& IconButton(GameObject& panel, const std::string& name, const char* icon,
                                      const LabelText& caption, Vector2 anchor, Vector2 position,
                                      Vector2 size, const FormStyle::ButtonColors& colors,
                                      engine::ui::Text** label = nullptr)
{
    engine::ui::Text* text = nullptr;
    engine::ui::Button& button = B::Button(panel, name, caption, anchor, position, size, colors, &text);
    const IconCaptionPlaces places = IconCaption(size);
    if (text)
    {
        engine::ui::RectTransform* rect = text->GetGameObject().GetComponent<engine::ui::RectTransform>();
        if (rect)
        {
            rect->SetAnchoredPosition(places.captionPosition);
            rect->SetSizeDelta(places.captionSize);
        }
    }
    Icon(button.GetGameObject(), "Icon", icon, {0, 0.5f}, places.iconPosition, places.iconSize,
         Color::FromBytes(160, 90, 230));
    if (label) *label = text;
    return button;
}

// The grey cover of a button that cannot be used now (no advert loaded, too little cash).
inline GameObject& GreyCover(engine::ui::Button& button, Vector2 size)
{
    RoundedBox& cover =
        B::Box(button.GetGameObject(), "Grey", B::Centre, {0, 0}, size, Color::FromBytes(120, 120, 120, 170),
               Color::FromBytes(90, 90, 90, 170), size.y * 0.32f);
    cover.raycastTarget = false;
    cover.GetGameObject().SetActive(false);
    return cover.GetGameObject();
}

// The reward button of a dialog: one green button whose face shows the way it pays now (free, an advert, a
// video ticket, diamonds or cash), each with its icon and a caption the screen fills in.
inline ButtonAd& RewardButton(GameObject& panel, const std::string& name, Vector2 anchor, Vector2 position,
                              Vector2 size)
{
    engine::ui::Button& button =
        B::Button(panel, name, LabelText::None(), anchor, position, size, FormStyle::Green);
    auto& reward = button.GetGameObject().AddComponent<ButtonAd>();
    reward.m_button = &button;
    const auto mode = [&](const char* modeName, const char* icon) -> std::pair<GameObject*, engine::ui::Text*>
    {
        GameObject& face = B::Child(button.GetGameObject(), modeName);
        B::Fill(face);
        engine::ui::Text* text = nullptr;
        if (icon)
        {
            const IconCaptionPlaces places = IconCaption(size);
            Icon(face, "Icon", icon, {0, 0.5f}, places.iconPosition, places.iconSize,
                 Color::FromBytes(160, 90, 230));
            text = &B::Title(face, "Label", LabelText::None(), static_cast<int>(size.y * 0.4f), B::Centre,
                             places.captionPosition, places.captionSize, FormStyle::Green.outline);
        }
        else
            text = &B::Title(face, "Label", LabelText::None(), static_cast<int>(size.y * 0.42f), B::Centre,
                             {0, size.y * 0.06f}, {size.x - 40, size.y}, FormStyle::Green.outline);
        B::FitOneLine(*text);
        text->raycastTarget = false;
        return {&face, text};
    };
    auto [freeObj, freeText] = mode("Free", nullptr);
    reward.m_FreeObj = freeObj;
    reward.m_FreeText = freeText;
    auto [adObj, adText] = mode("Ad", "video");
    reward.m_AdObj = adObj;
    reward.m_AdText = adText;
    auto [diamondObj, diamondText] = mode("Diamond", "diamond");
    reward.m_DiamondObj = diamondObj;
    reward.m_DiamondText = diamondText;
    auto [coinObj, coinText] = mode("Coin", "cash");
    reward.m_CoinObj = coinObj;
    reward.m_CoinText = coinText;
    auto [ticketObj, ticketText] = mode("Ticket", "ticket");
    reward.m_VideoTicketObj = ticketObj;
    reward.m_VideoTicketText = ticketText;
    return reward;
}

} // namespace Quindle::BoostLayout
