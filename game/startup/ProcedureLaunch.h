// The first procedure: build information, language, sound switches and the resources, then the preload.
#pragma once

#include <array>

#include "framework/localization/Language.h"
#include "game/startup/ProcedureBase.h"

namespace Quindle
{

class ProcedureLaunch final : public ProcedureBase
{
public:
    // The languages the game ships texts for, in this order; any other becomes English.
    static constexpr std::array<framework::Language, 10> supportLanguage = {
        framework::Language::English, framework::Language::Japanese,
        framework::Language::German,  framework::Language::PortuguesePortugal,
        framework::Language::Spanish, framework::Language::Indonesian,
        framework::Language::Russian, framework::Language::Thai,
        framework::Language::Korean,  framework::Language::French,
    };

    bool UseNativeDialog() const override { return true; }
    void Clear() override;

    // The language to play in: the stored "Setting.Language" when it names a language, else `deviceLanguage`;
    // one the game has no texts for becomes English, which is then stored and saved.
    static framework::Language ChooseLanguage(framework::Language deviceLanguage);
    static bool IsSupported(framework::Language language);

protected:
    void OnEnter(ProcedureOwner& procedureOwner) override;
    void OnUpdate(ProcedureOwner& procedureOwner, float elapsedSeconds, float realElapsedSeconds) override;

private:
    static void InitLanguageSettings();
    static void InitSoundSettings();

    bool m_InitResourcesComplete = false;
};

} // namespace Quindle
