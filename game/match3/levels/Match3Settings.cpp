// The in-memory settings store used until the game's own store is handed over.
#include "game/match3/levels/Match3Settings.h"

#include <map>
#include <variant>

namespace Pombrel::Core
{

namespace
{
// Holds the one settings store that Match3Settings hands out, starting with a map in memory whose
// values are lost when the store goes. Store reads the shared pointer kept in Current, while Use
// and UseMemoryStore replace it; values are not carried over from the old store.
class MemoryStore final : public SettingStore
{
public:
    bool HasSetting(const std::string& key) const override { return m_values.count(key) != 0; }
    int GetInt(const std::string& key, int defaultValue) const override
    {
        const auto it = m_values.find(key);
        if (it == m_values.end()) return defaultValue;
        // A value stored as the other type gives a null pointer here, so the caller gets the
        // default.
        if (const int* v = std::get_if<int>(&it->second)) return *v;
        return defaultValue;
    }
    void SetInt(const std::string& key, int value) override { m_values[key] = value; }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override
    {
        const auto it = m_values.find(key);
        if (it == m_values.end()) return defaultValue;
        if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
        return defaultValue;
    }
    void SetString(const std::string& key, const std::string& value) override { m_values[key] = value; }
    void RemoveSetting(const std::string& key) override { m_values.erase(key); }

private:
    std::map<std::string, std::variant<int, std::string>> m_values;
};

std::shared_ptr<SettingStore>& Current()
{
    // Built on the first call, so a store exists whenever one is asked for.
    static std::shared_ptr<SettingStore> store = std::make_shared<MemoryStore>();
    return store;
}
} // namespace

SettingStore& Match3Settings::Store()
{
    // The reference does not keep the store alive; fetch it again after a switch.
    return *Current();
}

void Match3Settings::Use(std::shared_ptr<SettingStore> store)
{
    Current() = store ? std::move(store) : std::make_shared<MemoryStore>();
}

void Match3Settings::UseMemoryStore()
{
    Current() = std::make_shared<MemoryStore>();
}

} // namespace Pombrel::Core
