// Reading the build information and the default dictionary built into the app.
#include "game/core/BuiltinDataComponent.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/formats/Json.h"
#include "framework/localization/LocalizationManager.h"
#include "game/core/GameEntry.h"

namespace Quindle
{

namespace
{
void FromJson(const nlohmann::json& j, BuildInfo& info)
{
    // Keys that are absent keep their defaults, as the JSON helper does for a missing property.
    auto read = [&](const char* key, auto& field)
    {
        // A null value counts as absent. A value of the wrong type makes get_to throw, which
        // InitBuildInfo catches.
        if (auto it = j.find(key); it != j.end() && !it->is_null()) it->get_to(field);
    };
    read("GameVersion", info.GameVersion);
    read("InternalGameVersion", info.InternalGameVersion);
    read("CheckVersionUrl", info.CheckVersionUrl);
    read("WindowsAppUrl", info.WindowsAppUrl);
    read("MacOSAppUrl", info.MacOSAppUrl);
    read("IOSAppUrl", info.IOSAppUrl);
    read("AndroidAppUrl", info.AndroidAppUrl);
}
} // namespace

void BuiltinDataComponent::InitBuildInfo()
{
    if (!m_BuildInfoTextAsset || m_BuildInfoTextAsset->empty()) return;
    std::string error;
    auto json = engine::Json::Parse(*m_BuildInfoTextAsset, "build information", &error);
    // Valid JSON that is an array or a plain number is refused here too, with a message of its own
    // because no parse error describes it.
    if (!json || !json->is_object())
    {
        engine::Log::Error("Can not read the build information: " +
                           (json ? std::string("the text is not a JSON object") : error));
        return;
    }
    try
    {
        // Filled aside and moved in only after every key was read, so a throw halfway leaves
        // m_BuildInfo as it was. The type is qualified because the accessor of the same name hides
        // it inside the class.
        Quindle::BuildInfo info;
        FromJson(*json, info);
        m_BuildInfo = std::move(info);
    }
    catch (const nlohmann::json::exception& e)
    {
        engine::Log::Error(std::string("Can not read the build information: ") + e.what());
    }
}

void BuiltinDataComponent::InitDefaultDictionary()
{
    if (!m_DefaultDictionaryTextAsset || m_DefaultDictionaryTextAsset->empty()) return;
    // Without a localization manager the text is skipped silently; a failed parse is only logged,
    // so the caller learns nothing of it.
    if (framework::LocalizationManager* localization = GameEntry::Localization())
        if (!localization->ParseData(*m_DefaultDictionaryTextAsset))
            engine::Log::Warning("Parse default dictionary failure.");
}

} // namespace Quindle
