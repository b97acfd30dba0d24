// The current language and the dictionary of its texts, looked up by key.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/text/Format.h"
#include "framework/localization/ILocalizationHelper.h"
#include "framework/localization/Language.h"
#include "framework/resource/DataAssetReader.h"

namespace framework
{

class EventManager;
class IResourceManager;

class LocalizationManager
{
public:
    // Starts in the device's language, with the default text-table reader as helper.
    explicit LocalizationManager(EventManager* eventManager = nullptr);
    ~LocalizationManager();
    LocalizationManager(const LocalizationManager&) = delete;
    LocalizationManager& operator=(const LocalizationManager&) = delete;

    void SetResourceManager(IResourceManager* resourceManager) { m_resourceManager = resourceManager; }
    IResourceManager* ResourceManager() const { return m_resourceManager; }
    void SetLocalizationHelper(std::unique_ptr<ILocalizationHelper> helper) { m_helper = std::move(helper); }
    ILocalizationHelper* LocalizationHelper() const { return m_helper.get(); }

    Language GetLanguage() const { return m_language; }
    // Unspecified is refused (the language stays).
    void SetLanguage(Language language);
    Language GetSystemLanguage() const { return m_systemLanguage; }

    // Loads the dictionary file through the resource manager and hands it to the helper. The outcome is
    // fired as LoadDictionarySuccessEventArgs or LoadDictionaryFailureEventArgs on the next event update.
    void ReadData(const std::string& dictionaryAssetName, int priority = 0, UserData userData = {});
    bool ParseData(std::string_view dictionaryString, const UserData& userData = {});
    bool ParseData(std::span<const std::uint8_t> dictionaryBytes, const UserData& userData = {});

    // The text of the key, or "<NoKey>" followed by the key when the dictionary lacks it.
    std::string GetString(const std::string& key) const;
    // The text with "{0}", "{1:N1}", ... filled from the arguments in the device's culture; "<NoKey>key"
    // for a missing key and "<Error>key,text" (with a warning) when the text and the arguments do not fit.
    template <typename... Args> std::string GetString(const std::string& key, const Args&... args) const
    {
        auto it = m_dictionary.find(key);
        if (it == m_dictionary.end()) return "<NoKey>" + key;
        try
        {
            return engine::Format(it->second, args...);
        }
        catch (const engine::FormatError& e)
        {
            return FormatFailed(key, it->second, e.what());
        }
    }
    bool HasRawString(const std::string& key) const;
    // The stored text, unformatted; empty when missing.
    std::string GetRawString(const std::string& key) const;
    // False (nothing changes) for an empty key or one already present.
    bool AddRawString(const std::string& key, std::string value);
    bool RemoveRawString(const std::string& key);
    void RemoveAllRawStrings();
    int DictionaryCount() const { return static_cast<int>(m_dictionary.size()); }

    void Shutdown();

private:
    static std::string FormatFailed(const std::string& key, const std::string& text, const std::string& why);

    EventManager* m_eventManager;
    IResourceManager* m_resourceManager = nullptr;
    std::unique_ptr<ILocalizationHelper> m_helper;
    DataAssetReader m_reader;
    Language m_language;
    Language m_systemLanguage;
    std::unordered_map<std::string, std::string> m_dictionary;
};

} // namespace framework
