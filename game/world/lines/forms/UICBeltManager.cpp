// The manager dialog: its look by manager type, the reward and the close, and the managers' timers after it.
#include "game/world/lines/forms/UICBeltManager.h"

#include "engine/scene2d/Sprite.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/UserData.h"
#include "game/localization/GameText.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMember.h"
#include "game/world/lines/CBeltManager.h"
#include "game/world/player/Joystick.h"

namespace Quindle
{

// The int is cast without a range check, so a value such as 4 is stored as it stands. LookOf is
// what later turns it down, leaving the dialog without a look, events or advert.
UICBeltManagerData UICBeltManagerData::Create(int cBeltManagerType, std::function<void()> obj,
                                              std::function<void()> other)
{
    UICBeltManagerData d;
    d._CBeltManagerType = static_cast<CBeltManagerType>(cBeltManagerType);
    d.OnReward = std::move(obj);
    d.OnClose = std::move(other);
    return d;
}

// Writes out only for a known type and leaves it untouched otherwise, so callers must check the
// result first. The braces fill TypeLook by position; reordering its fields would swap icon with
// title or the show event with the click event.
bool UICBeltManager::LookOf(CBeltManagerType type, TypeLook& out)
{
    switch (type)
    {
    case CBeltManagerType::CheeringSquad:
        out = {"CBeltManager/WorkerSpeedUp",
               "CBeltManager/Title_WorkerSpeedUp",
               &AnalyticsEvents::RecordManagerRooterShow,
               &AnalyticsEvents::RecordManagerRooterClick,
               "manager_rooter_R",
               TextId{55023},
               TextId{55026}};
        return true;
    case CBeltManagerType::LightingMan:
        out = {"CBeltManager/FlowLineSpeedUp",
               "CBeltManager/Title_FlowLineSpeedUp",
               &AnalyticsEvents::RecordManagerFlashShow,
               &AnalyticsEvents::RecordManagerFlashClick,
               "manager_flash_R",
               TextId{55022},
               TextId{55025}};
        return true;
    case CBeltManagerType::WonderfulLamp:
        out = {"CBeltManager/ExtraProduct",
               "CBeltManager/Title_ExtraProduct",
               &AnalyticsEvents::RecordManagerLampShow,
               &AnalyticsEvents::RecordManagerLampClick,
               "manager_lamp_R",
               TextId{55021},
               TextId{55024}};
        return true;
    }
    // Reached by numbers cast into the enum that match no enumerator.
    return false;
}

void UICBeltManager::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    if (const auto* data = framework::UserDataAs<UICBeltManagerData>(userData))
    {
        uiCBeltManagerData = *data;
        hasData = true;
        TypeLook look;
        if (LookOf(data->_CBeltManagerType, look))
        {
            // A sprite that is not found leaves the image's current one in place.
            if (engine::ui::Image* icon = iconImg.Get())
                if (engine::SpritePtr s = UIAtlasSprites::Get(look.icon)) icon->sprite = s;
            if (engine::ui::Image* banner = titleImg.Get())
                if (engine::SpritePtr s = UIAtlasSprites::Get(look.title)) banner->sprite = s;
            if (engine::ui::Text* t = titleTxt.Get()) t->SetText(GameText::Get(look.titleText));
            if (engine::ui::Text* t = descriptionTxt.Get()) t->SetText(GameText::Get(look.descriptionText));
            look.recordShow();
        }
    }
    if (Joystick* joystick = Joystick::Existing()) joystick->StopBossMoving();
    if (engine::Transform* bloom = bloomImgTransf.Get())
    {
        // Ends a turn left from an earlier opening, so two endless tweens never add up on one
        // transform. One loop is 360 degrees in 6 seconds, 60 degrees a second, and -1 repeats it
        // without end.
        engine::DOKill(*bloom);
        engine::DORotate(*bloom, {0, 0, 360}, 6, engine::RotateMode::WorldAxisAdd)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
    }
}

void UICBeltManager::OnButtonClick()
{
    TypeLook look;
    if (hasData && LookOf(uiCBeltManagerData._CBeltManagerType, look)) look.recordClick();
}

void UICBeltManager::WatchForReward()
{
    // Recorded before the checks below, so the click counts even when no advert can be requested.
    OnButtonClick();
    TypeLook look;
    CPAdManager* ads = CPAdManager::Instance();
    if (!ads || !hasData || !LookOf(uiCBeltManagerData._CBeltManagerType, look)) return;
    // The advert can outlast the dialog, so the callback holds a Ref and tests it instead of
    // capturing this.
    const engine::Ref<UICBeltManager> self(this);
    ads->ShowRewardedAD(look.placement, {}, {}, {},
                        [self](const std::string&, const sdk::ads::Reward&)
                        {
                            if (UICBeltManager* dialog = self.Get()) dialog->OnRewarded();
                        },
                        {});
}

void UICBeltManager::OnRewarded()
{
    // Runs from a copy, so the callback may change the stored data while it executes. The
    // payload's OnClose is not called on this path; only OnClickClose calls it.
    const auto reward = uiCBeltManagerData.OnReward;
    if (reward) reward();
    Close();
}

void UICBeltManager::OnClickClose()
{
    // Copied before Close, so the callback does not depend on what closing does to the stored
    // data. It runs last, after the close request.
    const auto onClose = uiCBeltManagerData.OnClose;
    Close(true);
    if (onClose) onClose();
}

void UICBeltManager::OnClose(bool isShutdown, const framework::UserData& userData)
{
    BaseDialog::OnClose(isShutdown, userData);
    // The glow's tween loops forever and has to be stopped by hand.
    if (engine::Transform* bloom = bloomImgTransf.Get()) engine::DOKill(*bloom);
    // Until an opening brings new data, OnButtonClick and WatchForReward do nothing.
    hasData = false;
    // The waits of the managers this dialog paused run on.
    if (const World* world = WorldOf(*this)) CBeltManager::ResumePausedWaits(*world);
}

} // namespace Quindle
