// Base of the data proxies: loading with damaged-save recovery, debounced writes and the store flush.
#include "game/core/BaseProxy.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/core/DataSavingHelper.h"
#include "game/core/PlayerNotices.h"
#include "game/core/ProxyManager.h"

namespace Quindle
{

BaseProxy::BaseProxy(std::string proxyName)
{
    SetProxyName(std::move(proxyName));
}

void BaseProxy::Save()
{
    ProxyManager::Settings().Save();
}

bool BaseProxy::HasStoredModel(const std::string& key)
{
    return ProxyManager::Settings().HasSetting(key);
}

void BaseProxy::RemoveStoredModel(const std::string& key)
{
    ProxyManager::Settings().RemoveSetting(key);
}

std::optional<std::string> BaseProxy::StoredText(const std::string& key)
{
    auto& settings = ProxyManager::Settings();
    if (!settings.HasSetting(key)) return std::nullopt;
    return settings.GetString(key);
}

std::string BaseProxy::BackupKeyFor(const std::string& key)
{
    auto& settings = ProxyManager::Settings();
    std::string backup = key + ".damaged";
    for (int n = 2; settings.HasSetting(backup); ++n)
        backup = key + ".damaged." + std::to_string(n);
    return backup;
}

void BaseProxy::SetAsideDamaged(const std::string& key, const std::string& text, const std::string& problem)
{
    // Moved, not copied: the key then reads as absent, so a second read does not back it up again. Both
    // changes reach the disk in the same write, so the text is never lost in between.
    auto& settings = ProxyManager::Settings();
    const std::string backup = BackupKeyFor(key);
    settings.SetString(backup, text);
    settings.RemoveSetting(key);
    engine::Log::Error("Damaged save under '" + key + "' (" + problem + "); the text is kept under '" +
                       backup + "' and the default is used instead");
    // The player's feature starts again from nothing: the report names the record, and the player hears it.
    engine::Preferences::Current().AddNotice("record '" + key + "' damaged (" + problem + "); kept under '" +
                                             backup + "', started again from its default");
    PlayerNotices::Tell(DamagedRecordText);
}

void BaseProxy::WriteAndFlush(const std::string& key, const std::string& text)
{
    auto& settings = ProxyManager::Settings();
    settings.SetString(key, text);
    if (!DataSavingHelper::IsFlushingAll()) settings.Save();
}

void BaseProxy::CommitNow()
{
    DataSavingHelper::Instance()->FlushAll();
}

void BaseProxy::Schedule(const std::string& key, std::function<void()> write)
{
    DataSavingHelper::Instance()->Save(key, std::move(write));
}

} // namespace Quindle
