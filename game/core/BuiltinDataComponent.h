// The game's own framework component: data built into the app (build information, a default dictionary).
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace Quindle
{

// What the build says about itself; its JSON keys are the property names.
struct BuildInfo
{
    std::string GameVersion;
    int InternalGameVersion = 0;
    std::string CheckVersionUrl;
    std::string WindowsAppUrl;
    std::string MacOSAppUrl;
    std::string IOSAppUrl;
    std::string AndroidAppUrl;
};

// The entry scene fills the two texts. There is no resource-update form in this game, so the template of
// one that the component could carry is left out.
class BuiltinDataComponent : public engine::Component
{
public:
    // The build information as JSON, and a default text dictionary; empty when there is none.
    std::optional<std::string> m_BuildInfoTextAsset;
    std::optional<std::string> m_DefaultDictionaryTextAsset;

    // Empty until InitBuildInfo has read a build information text.
    const std::optional<Quindle::BuildInfo>& BuildInfo() const { return m_BuildInfo; }

    // Reads the build information. A missing or empty text leaves it empty without a word; a text that is
    // not build information JSON is reported with the fault and also leaves it empty, so start-up goes on.
    void InitBuildInfo();
    // Hands the default dictionary to the localization manager's parser; nothing calls it, the preload
    // reads the text table of the current language instead.
    void InitDefaultDictionary();

private:
    std::optional<Quindle::BuildInfo> m_BuildInfo;
};

} // namespace Quindle
