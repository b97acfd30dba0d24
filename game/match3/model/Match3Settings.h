// The match-3 code's door to the game's settings store (typed values by key that survive restarts).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Pombrel::Core
{

// What the match-3 code needs of a settings store.
class SettingStore
{
public:
    virtual ~SettingStore() = default;
    virtual bool HasSetting(const std::string& key) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void RemoveSetting(const std::string& key) = 0;
    // Writes the changes to the disk; false when they could not be written.
    virtual bool Save() = 0;
    // A count that grows with every change of any value, for what is read every frame and kept while
    // the store stands still; nothing when the store cannot tell (then nothing is kept).
    virtual std::optional<std::uint64_t> Revision() const { return std::nullopt; }
};

class Match3Settings
{
public:
    // The store the match-3 code reads and writes: the game's settings store (the one the proxies
    // use), unless another was handed over.
    static SettingStore& Store();
    // Grows whenever another store is taken into use.
    static std::uint64_t StoreGeneration();
    static void Use(std::shared_ptr<SettingStore> store);
    // Back to the game's settings store.
    static void UseGameSettings();
    // A fresh in-memory store that is never written (tests of the numbering start from nothing).
    static void UseMemoryStore();

    static bool HasSetting(const std::string& key) { return Store().HasSetting(key); }
    static int GetInt(const std::string& key, int defaultValue = 0)
    {
        return Store().GetInt(key, defaultValue);
    }
    static void SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
    static float GetFloat(const std::string& key, float defaultValue = 0.0f)
    {
        return Store().GetFloat(key, defaultValue);
    }
    static void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
    static std::string GetString(const std::string& key, const std::string& defaultValue = {})
    {
        return Store().GetString(key, defaultValue);
    }
    static void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
    static void RemoveSetting(const std::string& key) { Store().RemoveSetting(key); }
    static bool Save() { return Store().Save(); }
};

} // namespace Pombrel::Core
