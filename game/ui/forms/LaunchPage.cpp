// Consent, the launch bar and the end of the launch.
#include "game/ui/forms/LaunchPage.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/setting/SettingManager.h"
#include "framework/ui/UIManager.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/LocalDateTime.h"
#include "game/core/PlayerNotices.h"
#include "game/core/UIServices.h"
#include "game/core/VersionTool.h"
#include "game/localization/GameText.h"
#include "game/ui/NoticeBoard.h"
#include "game/ui/web/PolicyWebView.h"
#include "game/ui/web/WebPages.h"

#ifndef QUINDLE_VERSION
#define QUINDLE_VERSION "0.0.0"
#endif

namespace Quindle
{

const char* LaunchPage::ApplicationVersion()
{
    return QUINDLE_VERSION;
}

void LaunchPage::OnInit(const framework::UserData& userData)
{
    UGuiForm::OnInit(userData);
    if (engine::ui::Slider* bar = m_Process.Get()) bar->GetGameObject().SetActive(false);
    if (engine::GameObject* consent = firstLaunch.Get()) consent->SetActive(false);
    if (auto* const* host = framework::UserDataAs<ILaunchPageHost*>(userData)) m_PreLoadState = *host;
    SetProgress(0);
    m_IsLaunching = false;
    policyTextContainerRect = policyTextContainer;
}

void LaunchPage::OnOpen(const framework::UserData& userData)
{
    UGuiForm::OnOpen(userData);
    if (auto* const* host = framework::UserDataAs<ILaunchPageHost*>(userData)) m_PreLoadState = *host;
    m_finished = false;
    // A store the game cannot write keeps this run in memory only; the player must know before playing. The
    // message goes over this page once it stands (the notice board), not under the page's first frames.
    if (const std::string& problem = engine::Preferences::Problem(); !problem.empty())
    {
        engine::Log::Warning("The player is told that this run's progress is not saved: " + problem);
        PlayerNotices::Tell(UnsavedProgressText);
    }
    else if (const std::string& notice = engine::Preferences::Current().Notice(); !notice.empty())
    {
        engine::Log::Warning("The player is told that the saved game was damaged and rebuilt: " + notice);
        PlayerNotices::Tell(DamagedSaveKeptText);
    }
    NoticeBoard::Instance()->Init();
    // A save that fails later (a full disk, an I/O error) is told once; the store keeps its changes and
    // every later save tries them again.
    engine::Preferences::Current().OnFirstSaveFailure(
        [](const std::string& problem)
        {
            engine::Log::Warning("The player is told that progress cannot be saved: " + problem);
            PlayerNotices::Tell(UnsavedProgressText);
        });
    // A save may have failed already, before this page was there to hear it.
    if (engine::Preferences::Current().SaveFailures() > 0)
    {
        engine::Log::Warning("The player is told that progress cannot be saved: " +
                             engine::Preferences::Current().LastSaveProblem());
        PlayerNotices::Tell(UnsavedProgressText);
    }
    framework::SettingManager* settings = UIServices::Setting();
    if (settings && settings->GetBool(EulaSetting, false))
    {
        if (engine::GameObject* consent = firstLaunch.Get()) consent->SetActive(false);
        OnPlayButton();
        if (engine::Preferences::GetString(ActivateVersionKey).empty())
            engine::Preferences::SetString(ActivateVersionKey, VersionTool::UnknownFirstVersion);
        return;
    }
    if (engine::GameObject* consent = firstLaunch.Get()) consent->SetActive(true);
    engine::Preferences::SetInt(LaunchInterstitialKey, 1);
    engine::Preferences::SetString(ActivateVersionKey, ApplicationVersion());
    engine::Preferences::SetString(ActivateDateKey, LocalDateTime::Now().ToString());
}

void LaunchPage::OnPlayButton()
{
    // The acceptance is the player's as soon as it is given: a run killed while the bar fills must not ask
    // again.
    if (framework::SettingManager* settings = UIServices::Setting();
        settings && !settings->GetBool(EulaSetting, false))
    {
        settings->SetBool(EulaSetting, true);
        settings->Save();
    }
    if (engine::GameObject* consent = firstLaunch.Get()) consent->SetActive(false);
    if (engine::ui::Slider* bar = m_Process.Get()) bar->GetGameObject().SetActive(true);
    m_IsLaunching = true;
}

void LaunchPage::OnEULA()
{
    OnClickLink(WebPages::UserAgreement());
}
void LaunchPage::OnPP()
{
    OnClickLink(WebPages::PrivacyPolicy());
}
void LaunchPage::OnClickLink(const std::string& link)
{
    // The consent's pages open in the policy panel, over the launch page.
    if (PolicyWebView* panel = PolicyWebView::Instance()) panel->OpenURL(link);
}

void LaunchPage::OnHrefClick(const std::string& target)
{
    if (target == UserLicenceLink)
        OnEULA();
    else if (target == PrivacyPolicyLink)
        OnPP();
    else
        OnClickLink(target);
}

float LaunchPage::Progress() const
{
    const engine::ui::Slider* bar = m_Process.Get();
    return bar ? bar->GetValue() : 0.0f;
}

void LaunchPage::SetProgress(float value)
{
    if (engine::ui::Slider* bar = m_Process.Get()) bar->SetValue(value);
}

void LaunchPage::Finish()
{
    m_IsLaunching = false;
    m_finished = true;
    if (m_PreLoadState) m_PreLoadState->OnLaunchPageFinished();
    if (framework::SettingManager* settings = UIServices::Setting())
    {
        settings->SetBool(EulaSetting, true);
        settings->Save();
    }
    EventManager::Instance().NotifyEvent(Constant::Event::ApplicationStart);
}

void LaunchPage::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    if (m_IsLaunching && loadingTime > 0)
    {
        SetProgress(Progress() + elapseSeconds / loadingTime);
        if (Progress() >= FinishedValue) Finish();
    }
    // The consent line goes onto two lines when it is wider than the room it has: the screen, or the
    // consent card inside its margins (in a landscape window the screen is wide but the card is not). Its
    // last text moves to the second line, and in languages whose line is longer still, the text before it
    // follows, one a frame (each move is measured once the line has been laid out again).
    engine::ui::RectTransform* container = policyTextContainer.Get();
    engine::ui::RectTransform* second = policyTextContainer_2.Get();
    if (!m_policyWrapped && container && second && policyText_5)
    {
        float room = 0;
        if (framework::UIManager* ui = UIServices::UI())
            if (engine::GameObject* root = ui->InstanceRoot())
                if (auto* rt = dynamic_cast<engine::ui::RectTransform*>(&root->GetTransform()))
                    room = rt->GetRect().width;
        if (auto* card = dynamic_cast<engine::ui::RectTransform*>(container->GetTransform().GetParent()))
        {
            const float inside = card->GetRect().width - 2 * ConsentTextMargin;
            room = room > 0 ? std::min(room, inside) : inside;
        }
        if (room > 0 && container->GetRect().width > room)
        {
            engine::Transform* last = container->GetChildCount() > 1
                                          ? container->GetChild(container->GetChildCount() - 1)
                                          : nullptr;
            if (last)
            {
                last->SetParent(second, false);
                last->SetAsFirstSibling();
            }
            m_policyWrapped = !last || container->GetChildCount() <= 1;
        }
        else if (second->GetChildCount() > 0)
            m_policyWrapped = true;
    }
}

} // namespace Quindle
