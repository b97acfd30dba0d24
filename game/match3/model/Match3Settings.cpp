// The match-3 code's settings: the game's settings store, or an in-memory one for tests.
#include "game/match3/model/Match3Settings.h"

#include <map>
#include <variant>

#include "engine/core/Engine.h"
#include "engine/storage/Preferences.h"
#include "game/core/DataSavingHelper.h"
#include "game/core/ProxyManager.h"

namespace Pombrel::Core
{

namespace
{
// Resolved on every call, so it follows the store that start-up hands the proxies. Every change reaches the
// disk through the debounced saver, as the proxies' models do: level progress, play and fail counts are lost
// to a kill by at most its few seconds, not up to the whole session.
class GameSettingStore final : public SettingStore
{
public:
    static constexpr const char* SaveKey = "Match3Settings";

    static framework::SettingManager& Settings() { return Quindle::ProxyManager::Settings(); }

    static void ScheduleSave()
    {
        if (!engine::Engine::Current())
        {
            Settings().Save();
            return;
        }
        Quindle::DataSavingHelper::Instance()->Save(SaveKey,
                                                    []
                                                    {
                                                        // A flush of everything writes the store once, after
                                                        // the last of its operations.
                                                        if (!Quindle::DataSavingHelper::IsFlushingAll())
                                                            Settings().Save();
                                                    });
    }

    bool HasSetting(const std::string& key) const override { return Settings().HasSetting(key); }
    int GetInt(const std::string& key, int defaultValue) const override
    {
        return Settings().GetInt(key, defaultValue);
    }
    void SetInt(const std::string& key, int value) override
    {
        Settings().SetInt(key, value);
        ScheduleSave();
    }
    float GetFloat(const std::string& key, float defaultValue) const override
    {
        return Settings().GetFloat(key, defaultValue);
    }
    void SetFloat(const std::string& key, float value) override
    {
        Settings().SetFloat(key, value);
        ScheduleSave();
    }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override
    {
        return Settings().GetString(key, defaultValue);
    }
    void SetString(const std::string& key, const std::string& value) override
    {
        Settings().SetString(key, value);
        ScheduleSave();
    }
    void RemoveSetting(const std::string& key) override
    {
        Settings().RemoveSetting(key);
        ScheduleSave();
    }
    bool Save() override { return Settings().Save(); }
    std::optional<std::uint64_t> Revision() const override
    {
        return engine::Preferences::Current().Revision();
    }
};

class MemoryStore final : public SettingStore
{
public:
    bool HasSetting(const std::string& key) const override { return m_values.count(key) != 0; }
    int GetInt(const std::string& key, int defaultValue) const override { return Get(key, defaultValue); }
    void SetInt(const std::string& key, int value) override
    {
        m_values[key] = value;
        ++m_revision;
    }
    float GetFloat(const std::string& key, float defaultValue) const override
    {
        return Get(key, defaultValue);
    }
    void SetFloat(const std::string& key, float value) override
    {
        m_values[key] = value;
        ++m_revision;
    }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override
    {
        return Get(key, defaultValue);
    }
    void SetString(const std::string& key, const std::string& value) override
    {
        m_values[key] = value;
        ++m_revision;
    }
    void RemoveSetting(const std::string& key) override
    {
        m_values.erase(key);
        ++m_revision;
    }
    bool Save() override { return true; }
    std::optional<std::uint64_t> Revision() const override { return m_revision; }

private:
    // Like the real store, a key holding another type reads as the default.
    template <typename T> T Get(const std::string& key, const T& defaultValue) const
    {
        const auto it = m_values.find(key);
        if (it == m_values.end()) return defaultValue;
        if (const T* v = std::get_if<T>(&it->second)) return *v;
        return defaultValue;
    }

    std::map<std::string, std::variant<int, float, std::string>> m_values;
    std::uint64_t m_revision = 0;
};

std::shared_ptr<SettingStore>& Current()
{
    static std::shared_ptr<SettingStore> store = std::make_shared<GameSettingStore>();
    return store;
}
std::uint64_t g_storeGeneration = 0;
} // namespace

std::uint64_t Match3Settings::StoreGeneration()
{
    return g_storeGeneration;
}

SettingStore& Match3Settings::Store()
{
    return *Current();
}

void Match3Settings::Use(std::shared_ptr<SettingStore> store)
{
    Current() = store ? std::move(store) : std::make_shared<GameSettingStore>();
    ++g_storeGeneration;
}

void Match3Settings::UseGameSettings()
{
    Current() = std::make_shared<GameSettingStore>();
    ++g_storeGeneration;
}

void Match3Settings::UseMemoryStore()
{
    Current() = std::make_shared<MemoryStore>();
    ++g_storeGeneration;
}

} // namespace Pombrel::Core
