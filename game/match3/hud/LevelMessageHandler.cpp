// The banner's fades and its mask.
#include "game/match3/hud/LevelMessageHandler.h"

#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ModifiedShadow.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/UIAtlasSprites.h"

namespace Pombrel::Game::Common
{

using namespace Quindle::FormLayout;

// Builds the level banner and its mask in code, then drives two independent effects on them.
// ShowMessage starts the Fade routine, which raises and lowers the alpha through SetAlpha and ends
// in Reset. ShowMask runs a tween chain that goes on through DoFadeColor to HideMask. The shown
// text is kept in a static, so it is shared between instances, and Reset clears it together with
// the alpha but leaves the mask alone. Reset comes last in Create because SetAlpha can only reach
// the text and the back once the handler's references are set.
LevelMessageHandler& LevelMessageHandler::Create(GameObject& parent)
{
    GameObject& root = B::Child(parent, "LevelMessage");
    B::Fill(root);
    // The mask lies under the line, over the rest of the screen, and is shown only while it flashes.
    GameObject& maskObject = B::Child(root, "Mask");
    B::Fill(maskObject);
    auto& maskImage = maskObject.AddComponent<engine::ui::Image>();
    maskImage.color = Color(0, 0, 0, 0);
    maskImage.raycastTarget = false;
    maskObject.SetActive(false);

    GameObject& banner = B::Child(root, "Banner");
    B::Place(banner, B::Centre, {0, 200}, {1040, 200});
    auto& back = banner.AddComponent<engine::ui::Image>();
    back.sprite = Quindle::UIAtlasSprites::Get("level_banner");
    if (back.sprite) back.type = engine::ui::Image::Type::Sliced;
    back.raycastTarget = false;
    engine::ui::Text& text = B::Label(banner, "Text", Quindle::LabelText::None(), 76, TextColor,
                                      TextAnchor::MiddleCenter, B::Centre, {0, 8}, {880, 150}, true);
    text.raycastTarget = false;
    B::FitOneLine(text);
    auto& rim = text.GetGameObject().AddComponent<engine::ui::Outline8>();
    rim.SetEffectColor(Color::FromBytes(255, 250, 232));
    rim.SetEffectDistance({4, 4});

    auto& handler = root.AddComponent<LevelMessageHandler>();
    handler.messageText = &text;
    handler.backgroundImage = &back;
    handler.mask = &maskImage;
    handler.Reset();
    return handler;
}

void LevelMessageHandler::Awake()
{
    _instance = this;
}

void LevelMessageHandler::OnDestroy()
{
    // A newer banner takes over _instance in Awake. An older one destroyed after that must not
    // wipe the shared text, which by then belongs to the newer one.
    if (_instance.Get() == this) currentText.clear();
}

void LevelMessageHandler::SetAlpha(float t)
{
    if (messageText) messageText->color = Color(TextColor.r, TextColor.g, TextColor.b, t);
    if (backgroundImage)
        backgroundImage->color = Color(BackgroundColor.r, BackgroundColor.g, BackgroundColor.b, t);
}

void LevelMessageHandler::ShowMessage(const std::string& text, float duration, Color /*color*/)
{
    // Repeating the line on screen neither restarts its fade nor extends its time. Once Reset has
    // cleared currentText, the same line can be shown again.
    if (text == currentText) return;
    if (messageText) messageText->SetText(text);
    currentText = text;
    // The running fade has to stop first, or two routines would write the alpha in turn and the
    // older one would end the new message early.
    StopAllRoutines();
    StartRoutine(Fade(duration));
}

engine::Routine LevelMessageHandler::Fade(float duration)
{
    float t = 0;
    while (t < 1)
    {
        // At 60 frames a second each step is 3 / 60 = 0.05, so the fade takes about 20 frames. A
        // long frame can carry t past 1, hence the clamp on the next line.
        t += FadeSpeed * engine::Time::DeltaTime();
        SetAlpha(std::min(t, 1.0f));
        co_await engine::NextFrame();
    }
    co_await engine::WaitForSeconds(duration);
    while (t > 0)
    {
        t -= FadeSpeed * engine::Time::DeltaTime();
        SetAlpha(std::max(t, 0.0f));
        co_await engine::NextFrame();
    }
    Reset();
}

void LevelMessageHandler::Reset()
{
    StopAllRoutines();
    SetAlpha(0);
    currentText.clear();
}

void LevelMessageHandler::ShowMask()
{
    engine::ui::Image* image = mask.Get();
    if (!image) return;
    // Ends a flash still under way, so that its later steps cannot hide the mask in the middle of
    // this one.
    engine::DOKill(*image);
    image->GetGameObject().SetActive(true);
    const Ref<LevelMessageHandler> self(this);
    engine::Sequence flash = engine::Tweens::Sequence();
    // The interval is 1.4 - 0.01 = 1.39 s, so the fade out begins 1.4 s after the start and the
    // mask is hidden at about 1.8 s. The callbacks hold a Ref and test it, as the handler may be
    // gone by then.
    flash.Append(engine::DOFade(*image, MaskAlpha, MaskInSeconds))
        .AppendInterval(MaskHoldSeconds - MaskInSeconds)
        .AppendCallback(
            [self]
            {
                if (self) self->DoFadeColor();
            })
        .SetTarget(*image);
}

void LevelMessageHandler::DoFadeColor()
{
    engine::ui::Image* image = mask.Get();
    if (!image) return;
    const Ref<LevelMessageHandler> self(this);
    engine::DOFade(*image, 0, MaskOutSeconds)
        .OnComplete(
            [self]
            {
                if (self) self->HideMask();
            });
}

void LevelMessageHandler::HideMask()
{
    if (engine::ui::Image* image = mask.Get()) image->GetGameObject().SetActive(false);
}

bool LevelMessageHandler::MaskShown() const
{
    return mask && mask->GetGameObject().ActiveSelf();
}

} // namespace Pombrel::Game::Common
