// The settings dialog (form 10001): sound effects, music and vibration switches, the version line, the
// privacy policy, user licence and feedback pages, and the hidden area whose tenth tap copies the player's
// query token.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/BaseDialog.h"

namespace Quindle
{

class SettingDialog : public BaseDialog
{
public:
    // The sound groups the sound switch mutes together.
    static constexpr const char* SoundGroups[] = {"Sound", "UISound", "SleepBGMusic"};
    static constexpr const char* MusicGroup = "Music";
    static constexpr const char* TestCameraKey = "TEST_CAMERA";
    static constexpr const char* BlackWhiteKey = "BLACK_WHITE";

    static void BuildLayout(engine::GameObject& root);

    engine::Ref<engine::ui::Toggle> soundToggle, musicToggle, shakeToggle;
    engine::Ref<engine::ui::Button> ppButton, eulaButton, contactUsButton, debugButton, closeButton,
        restoreButton, identifierButton;
    engine::Ref<engine::ui::Text> versionText;
    // Taps on the identifier area since the last token request; kept while the form instance lives, so taps
    // of earlier openings count.
    int identifierTapCount = 0;

    // Handlers of the testers' controls: they only store their value.
    void OnClickTestCameraButton(int value);
    void OnClickBlackWhiteButton(int value);

protected:
    void OnInit(const framework::UserData& userData) override;

private:
    void OnSoundToggle(bool isOn);
    void OnMusicToggle(bool isOn);
};

} // namespace Quindle
