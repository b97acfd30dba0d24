// Launch: the settings the rest of the start-up reads, then on to the preload once resources are ready.
#include "game/startup/ProcedureLaunch.h"

#include <algorithm>

#include "framework/base/BaseManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/setting/SettingManager.h"
#include "framework/sound/SoundManager.h"
#include "game/core/BuiltinDataComponent.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/startup/ProcedurePreload.h"
#include "game/ui/SoundExtension.h"

namespace Quindle
{

void ProcedureLaunch::Clear()
{
    ProcedureBase::Clear();
    m_InitResourcesComplete = false;
}

bool ProcedureLaunch::IsSupported(framework::Language language)
{
    return std::find(supportLanguage.begin(), supportLanguage.end(), language) != supportLanguage.end();
}

framework::Language ProcedureLaunch::ChooseLanguage(framework::Language deviceLanguage)
{
    framework::Language language = deviceLanguage;
    framework::SettingManager* setting = GameEntry::Setting();
    if (setting && setting->HasSetting(Constant::Setting::Language))
    {
        // A stored text that names no language is ignored: the device language stays.
        if (auto parsed = framework::ParseLanguage(setting->GetString(Constant::Setting::Language)))
            language = *parsed;
    }
    if (!IsSupported(language))
    {
        language = framework::Language::English;
        if (setting)
        {
            setting->SetString(Constant::Setting::Language, framework::ToString(language));
            setting->Save();
        }
    }
    return language;
}

void ProcedureLaunch::InitLanguageSettings()
{
    framework::LocalizationManager* localization = GameEntry::Localization();
    if (!localization) return;
    framework::BaseManager* base = GameEntry::Base();
    // Working from project folders with a forced language keeps that language.
    if (base && base->GetResourceMode() != framework::ResourceMode::Package &&
        base->EditorLanguage() != framework::Language::Unspecified)
        return;
    localization->SetLanguage(ChooseLanguage(localization->GetLanguage()));
}

void ProcedureLaunch::InitSoundSettings()
{
    framework::SoundManager* sound = GameEntry::Sound();
    framework::SettingManager* setting = GameEntry::Setting();
    if (!sound || !setting) return;
    // The UI sound follows the sound switch; there is no switch of its own.
    const std::pair<const char*, const char*> groups[] = {
        {"Music", Constant::Setting::MusicMuted},
        {"Sound", Constant::Setting::SoundMuted},
        {"UISound", Constant::Setting::SoundMuted},
    };
    for (const auto& [group, key] : groups)
    {
        SoundExtension::Mute(*sound, group, setting->GetBool(key, false));
        SoundExtension::SetVolume(*sound, group, 1.0f);
    }
}

void ProcedureLaunch::OnEnter(ProcedureOwner& procedureOwner)
{
    ProcedureBase::OnEnter(procedureOwner);
    if (BuiltinDataComponent* builtinData = GameEntry::BuiltinData()) builtinData->InitBuildInfo();
    InitLanguageSettings();
    // The engine draws at one quality, so the stored quality level has nothing to change here; the
    // resource variant only matters for packed resources, which this game does not ship.
    InitSoundSettings();
    // The built-in loader has nothing to prepare before the first load.
    m_InitResourcesComplete = true;
}

void ProcedureLaunch::OnUpdate(ProcedureOwner& procedureOwner, float elapsedSeconds, float realElapsedSeconds)
{
    ProcedureBase::OnUpdate(procedureOwner, elapsedSeconds, realElapsedSeconds);
    if (!m_InitResourcesComplete) return;
    ChangeState<ProcedurePreload>(procedureOwner);
}

} // namespace Quindle
