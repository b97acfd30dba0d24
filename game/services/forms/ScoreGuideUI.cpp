// The rate-the-game prompt.
#include "game/services/forms/ScoreGuideUI.h"

#include <charconv>
#include <string>

#include "framework/config/ConfigManager.h"
#include "framework/setting/SettingManager.h"
#include "game/core/GameEntry.h"
#include "game/core/LocalDateTime.h"
#include "game/core/UIServices.h"
#include "game/services/ServiceHub.h"
#include "game/services/ServiceText.h"
#include "game/services/ServiceTextIds.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/analytics/TLogHelper.h"
#include "game/services/forms/TableTexts.h"
#include "game/ui/MessageManager.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/ui/UIComponentExtend.h"
#include "sdk/bridge/HostActivity.h"

namespace Quindle
{

namespace
{
// Decides whether the rating prompt may appear, shows it and stores the player's answer. Show asks
// IsDue, which reads two counters and a timestamp from the settings, and passes the close action
// to OnOpen as form data. Tapping a star enables submit; the later and submit buttons raise their
// counter, report it and close the form, at once or, for fewer than five stars, through
// LaterClose. The settings manager comes from UIServices, with GameEntry as the fallback, and may
// still be null.
framework::SettingManager* Settings()
{
    if (framework::SettingManager* s = UIServices::Setting()) return s;
    return GameEntry::Setting();
}

// With no settings manager, or no stored value, a count reads as 0, so the prompt is treated as
// never answered.
int StoredInt(const char* key)
{
    framework::SettingManager* s = Settings();
    return s ? s->GetInt(key, 0) : 0;
}

// The stored time of the last "later"; a text that is not a whole number counts as 0.
std::int64_t LaterTimestamp()
{
    framework::SettingManager* s = Settings();
    const std::string text = s ? s->GetString(ScoreGuideUI::TimestampKey, "0") : "0";
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that is not part of the number, so the end is checked
    // too: "12x" parses as 12 but still gives 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}
} // namespace

// Both tick values are local, so their difference needs no time zone offset: local midnight on 2
// January 1970 gives 86400. Use the result only against other values from this method, not against
// UTC timestamps.
std::int64_t ScoreGuideUI::LocalUnixSeconds()
{
    static const std::int64_t epoch = LocalDateTime::FromCivil(1970, 1, 1).Ticks();
    return (LocalDateTime::Now().Ticks() - epoch) / LocalDateTime::TicksPerSecond;
}

int ScoreGuideUI::LaterCnt()
{
    return StoredInt(LaterCountKey);
}

bool ScoreGuideUI::IsFirstOpenScoreGuide()
{
    return StoredInt(SubmitCountKey) <= 0 && StoredInt(LaterCountKey) < 1;
}

int ScoreGuideUI::ShowCount()
{
    return StoredInt(SubmitCountKey) + StoredInt(LaterCountKey);
}

// One submit ends the prompt for good, and so do two "later" answers. The interval test lets
// exactly one day pass: 86399 seconds after the last "later" is too early, 86400 is due. With no
// timestamp stored the time counts from 0, so the interval never holds back a first prompt.
bool ScoreGuideUI::IsDue()
{
    return StoredInt(SubmitCountKey) < SUBMIT_SHOW_TIMES && StoredInt(LaterCountKey) < LATER_SHOW_TIMES &&
           LocalUnixSeconds() - LaterTimestamp() > LATER_SHOW_INTERVAL - 1;
}

void ScoreGuideUI::Show(CloseAction closeAction)
{
    framework::UIManager* ui = UIServices::UI();
    if (!IsDue() || !ui)
    {
        // The caller's flow may hang on this action, so it runs even when no prompt can be shown.
        if (closeAction) closeAction();
        return;
    }
    TLogHelper::Send("gp_score_guide_pop_show", EventParams{{"record", ""}});
    UIComponentExtend::OpenUIForm(*ui, UIFormType::ScoreGuideUI, framework::UserData(std::move(closeAction)),
                                  true);
}

void ScoreGuideUI::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    if (const TableTexts* texts = GetComponent<TableTexts>()) texts->Apply();
    starCount = 0;
    for (const auto& star : stars)
        if (star) star->sprite = unSelectSprite;
    // A lower rating hides this panel before the form closes, so a reopened form has to show it
    // again.
    if (Panle) Panle->SetActive(true);
    SetSubmitActive(false);
    const auto* action = framework::UserDataAs<CloseAction>(userData);
    actionOnClose = action ? *action : CloseAction();
    // The stored counters choose the wording: the first question while both are 0, afterwards the
    // one that contains the game's name, without the extra line below it.
    if (IsFirstOpenScoreGuide())
    {
        if (tipText) tipText->text = ServiceText::Get(ServiceTextIds::RateFirstQuestion);
        if (usText) usText->GetGameObject().SetActive(true);
        AnalyticsEvents::RecordRateShow(1, std::nullopt, std::nullopt);
    }
    else
    {
        const framework::ConfigManager* config = GameEntry::Config();
        const std::string name = config ? config->GetString(DisplayNameConfig, "") : std::string();
        if (tipText) tipText->text = ServiceText::Format(ServiceTextIds::RateAgainQuestion, name);
        if (usText) usText->GetGameObject().SetActive(false);
        AnalyticsEvents::RecordRateShow(2, std::nullopt, std::nullopt);
    }
}

// The sprite is swapped only if the graphic is an Image and the atlas has the sprite; the grey
// tint applies to any graphic, so the disabled state shows either way.
void ScoreGuideUI::SetSubmitActive(bool active)
{
    if (submitButton) submitButton->SetInteractable(active);
    if (auto* image = dynamic_cast<engine::ui::Image*>(submitImage.Get()))
        if (engine::SpritePtr sprite = UIAtlasSprites::Get(active ? "button_primary" : "button_disabled"))
            image->sprite = sprite;
    if (engine::ui::Graphic* g = submitImage.Get())
        g->color = active ? engine::Color::white() : engine::Color(0.85f, 0.85f, 0.85f, 1);
}

void ScoreGuideUI::OnLightStar(int count)
{
    starCount = std::clamp(count, 0, 5);
    SetSubmitActive(true);
    // Star i lights when i is below the count: a count of 3 lights indices 0 to 2 and clears 3 and
    // 4, so a lower choice also takes back stars lit before.
    for (int i = 0; i < 5; ++i)
        if (stars[static_cast<std::size_t>(i)])
            stars[static_cast<std::size_t>(i)]->sprite = i < starCount ? selectSprite : unSelectSprite;
}

void ScoreGuideUI::OnLaterButton()
{
    if (framework::SettingManager* s = Settings())
    {
        // The time and the counter are written together, since IsDue needs both to space out the
        // next prompt.
        s->SetString(TimestampKey, std::to_string(LocalUnixSeconds()));
        s->SetInt(LaterCountKey, s->GetInt(LaterCountKey, 0) + 1);
    }
    const std::string stars = std::to_string(starCount);
    // ShowCount is read after the counter was raised, so this answer is included: a first "later"
    // reports 1, a second reports 2.
    AnalyticsEvents::RecordRateShow(ShowCount(), std::string("later"), stars);
    Close();
    TLogHelper::Send("gp_score_guide_pop_close", EventParams{{"record", stars}});
}

void ScoreGuideUI::OnSubmitButton()
{
    // Without a chosen star nothing is counted or sent.
    if (starCount == 0) return;
    if (framework::SettingManager* s = Settings())
        s->SetInt(SubmitCountKey, s->GetInt(SubmitCountKey, 0) + 1);
    const std::string stars = std::to_string(starCount);
    AnalyticsEvents::RecordRateShow(ShowCount(), std::string("submit"), stars);
    if (starCount == 5)
    {
        Close();
        if (sdk::bridge::IHostActivity* activity = ServiceHub::Host())
            activity->runOnUiThread(
                []
                {
                    // The host is looked up again because this runs later on the UI thread, when
                    // the one found above may be gone.
                    if (sdk::bridge::IHostActivity* current = ServiceHub::Host()) current->JumpToGPStore();
                });
    }
    else
    {
        if (Panle) Panle->SetActive(false);
        MessageManager::Instance().Toast(ServiceText::Get(ServiceTextIds::RateThanks));
        StartRoutine(LaterClose());
    }
    TLogHelper::Send("gp_score_guide_pop_click",
                     EventParams{{"number", stars}, {"action", starCount == 5 ? "store" : "app"}});
}

engine::Routine ScoreGuideUI::LaterClose()
{
    co_await engine::WaitForSeconds(2);
    // The local copy keeps the callable alive while it runs, even if the action changes
    // actionOnClose.
    const CloseAction action = actionOnClose;
    if (action) action();
    Close();
}

void ScoreGuideUI::OnClose(bool isShutdown, const framework::UserData& userData)
{
    BaseDialog::OnClose(isShutdown, userData);
    // The buttons only set values; they are saved here, once the form closes.
    if (framework::SettingManager* s = Settings()) s->Save();
}

} // namespace Quindle
