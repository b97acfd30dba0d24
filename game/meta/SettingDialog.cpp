// The settings dialog: the switches read the stored settings once per form and store every change at once.
#include "game/meta/SettingDialog.h"
#include "game/meta/QueryTokenCopy.h"

#include "engine/core/GameObject.h"
#include "framework/setting/SettingManager.h"
#include "game/core/AppInfo.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/ProxyManager.h"
#include "game/economy/UserProxy.h"
#include "game/localization/GameText.h"
#include "game/services/purchases/IAPManager.h"
#include "game/services/web/WebViewController.h"
#include "game/ui/SoundExtension.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/web/WebPages.h"

namespace Quindle
{

// Fills the dialog from stored values and wires its controls. Sound and music changes go to the
// sound manager as mutes of named groups, vibration goes to the user data, and the buttons open
// web pages, close the form or count taps for the query token. OnInit adds listeners and does not
// replace them, so a second run on one instance would make each handler run twice per click.
void SettingDialog::OnInit(const framework::UserData& userData)
{
    BaseDialog::OnInit(userData);
    // The stored values say muted while the toggles say on, hence the negation below: with no
    // setting manager or no stored key the switch shows on.
    framework::SettingManager* settings = GameEntry::Setting();
    // The switches take their stored positions before any handler is bound, so that nothing is stored back.
    if (engine::ui::Toggle* t = soundToggle.Get())
        t->SetIsOnWithoutNotify(!(settings && settings->GetBool(Constant::Setting::SoundMuted, false)));
    if (engine::ui::Toggle* t = musicToggle.Get())
        t->SetIsOnWithoutNotify(!(settings && settings->GetBool(Constant::Setting::MusicMuted, false)));
    if (engine::ui::Toggle* t = shakeToggle.Get())
    {
        // With no user data to ask, the switch shows on.
        const UserProxy* user = ProxyManager::Get<UserProxy>();
        t->SetIsOnWithoutNotify(user ? user->IsShake() : true);
    }
    // The version line is the label, a space and the build's version (the text tables keep no trailing
    // space).
    if (engine::ui::Text* v = versionText.Get())
    {
        std::string line = GameText::Get(TextId{2});
        // The empty test comes first because back() on an empty string is undefined; with an empty
        // label the line is the version alone.
        if (!line.empty() && line.back() != ' ') line += ' ';
        line += AppInfo::Version;
        v->SetText(line);
    }
    // The layout puts the restore button on the same spot as the contact button, so showing both
    // would overlap them. The two buttons hidden here still get their handlers below and would
    // work once activated.
    if (engine::ui::Button* b = restoreButton.Get()) b->GetGameObject().SetActive(false);
    if (engine::ui::Button* b = debugButton.Get()) b->GetGameObject().SetActive(false);

    // The handlers that need the dialog hold this reference and check it at each call, since it
    // reads null once the dialog is gone; the others look up what they use when they run.
    const engine::Ref<SettingDialog> self(this);
    if (engine::ui::Toggle* t = soundToggle.Get())
        t->onValueChanged.AddListener(
            [self](bool on)
            {
                if (SettingDialog* d = self.Get()) d->OnSoundToggle(on);
            });
    if (engine::ui::Toggle* t = musicToggle.Get())
        t->onValueChanged.AddListener(
            [self](bool on)
            {
                if (SettingDialog* d = self.Get()) d->OnMusicToggle(on);
            });
    if (engine::ui::Toggle* t = shakeToggle.Get())
        t->onValueChanged.AddListener(
            [](bool on)
            {
                if (UserProxy* user = ProxyManager::Get<UserProxy>()) user->setIsShake(on);
            });
    // The game's pages open over the game in its web view; the back key and the page's own "close" close
    // them.
    if (engine::ui::Button* b = ppButton.Get())
        b->onClick.AddListener(
            [] { WebViewController::Instance()->openWebView(WebPages::PrivacyPolicy(), ""); });
    if (engine::ui::Button* b = eulaButton.Get())
        b->onClick.AddListener(
            [] { WebViewController::Instance()->openWebView(WebPages::UserAgreement(), ""); });
    if (engine::ui::Button* b = contactUsButton.Get())
        b->onClick.AddListener([] { WebViewController::Instance()->openWebView(WebPages::Feedback(), ""); });
    if (engine::ui::Button* b = closeButton.Get())
        b->onClick.AddListener(
            [self]
            {
                if (SettingDialog* d = self.Get()) d->Close();
            });
    if (engine::ui::Button* b = debugButton.Get())
        b->onClick.AddListener([] { UIComponentExtend::OpenIfBuilt(UIFormType::Debug); });
    if (engine::ui::Button* b = restoreButton.Get())
        b->onClick.AddListener(
            []
            {
                if (IAPManager* iap = IAPManager::Instance()) iap->RestorePurchases();
            });
    if (engine::ui::Button* b = identifierButton.Get())
        b->onClick.AddListener(
            [self]
            {
                // The count lives in the dialog and is passed by reference, so that Tap can set it
                // back to zero.
                if (SettingDialog* d = self.Get()) QueryTokenCopy::Tap(d->identifierTapCount);
            });
}

void SettingDialog::OnSoundToggle(bool isOn)
{
    framework::SoundManager* sound = GameEntry::Sound();
    if (!sound) return;
    // The toggle says on while Mute takes muted, so the flag is turned round. All groups of the
    // switch get the same value, which keeps them in step.
    for (const char* group : SoundGroups)
        SoundExtension::Mute(*sound, group, !isOn);
}

void SettingDialog::OnMusicToggle(bool isOn)
{
    if (framework::SoundManager* sound = GameEntry::Sound()) SoundExtension::Mute(*sound, MusicGroup, !isOn);
}

void SettingDialog::OnClickTestCameraButton(int value)
{
    // Without a setting manager the value is dropped.
    if (framework::SettingManager* settings = GameEntry::Setting()) settings->SetInt(TestCameraKey, value);
}

void SettingDialog::OnClickBlackWhiteButton(int value)
{
    if (framework::SettingManager* settings = GameEntry::Setting()) settings->SetInt(BlackWhiteKey, value);
}

} // namespace Quindle
