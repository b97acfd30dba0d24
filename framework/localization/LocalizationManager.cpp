// Dictionary storage, lookups and the road of a dictionary read.
#include "framework/localization/LocalizationManager.h"

#include "engine/core/Log.h"
#include "framework/event/EventManager.h"
#include "framework/localization/DefaultLocalizationHelper.h"
#include "framework/localization/LocalizationEvents.h"
#include "framework/resource/HelperDataHandlers.h"

namespace framework
{

// Keeps the dictionary and answers lookups by key, while reading a table is left to the helper.
// ReadData goes through m_reader, whose handlers are built here from this manager, the helper and
// the event manager; ParseData calls the helper directly. In both cases the helper is given the
// manager, and the default one stores its texts through AddRawString. Members are initialized in
// the order of their declaration, so m_helper must stay declared before m_reader, and m_language
// before m_systemLanguage, which copies it.
LocalizationManager::LocalizationManager(EventManager* eventManager)
    : m_eventManager(eventManager), m_helper(std::make_unique<DefaultLocalizationHelper>()),
      m_reader("dictionary",
               MakeHelperDataHandlers<LoadDictionarySuccessEventArgs, LoadDictionaryFailureEventArgs>(
                   *this, m_helper, m_eventManager)),
      m_language(SystemLanguage()), m_systemLanguage(m_language)
{
}

LocalizationManager::~LocalizationManager() = default;

void LocalizationManager::SetLanguage(Language language)
{
    // Only this setter refuses Unspecified. The constructor takes whatever SystemLanguage gives,
    // so GetLanguage can return Unspecified until a language is set.
    if (language == Language::Unspecified)
    {
        engine::Log::Error("Language is invalid.");
        return;
    }
    // The dictionary is not touched: the texts of the former language stay until they are removed
    // and others are read.
    m_language = language;
}

void LocalizationManager::ReadData(const std::string& dictionaryAssetName, int priority, UserData userData)
{
    // The helper is null only after SetLocalizationHelper was given null. The failure is also
    // fired as an event, so a listener waiting for the outcome gets an answer with its user data.
    if (!m_helper)
    {
        const std::string error =
            "You must set localization helper first (dictionary '" + dictionaryAssetName + "').";
        engine::Log::Error(error);
        if (m_eventManager)
            m_eventManager->Fire(this, LoadDictionaryFailureEventArgs::Create(dictionaryAssetName, error,
                                                                              std::move(userData)));
        return;
    }
    m_reader.Read(m_resourceManager, dictionaryAssetName, priority, std::move(userData));
}

bool LocalizationManager::ParseData(std::string_view dictionaryString, const UserData& userData)
{
    // Without a helper this just returns false; unlike ReadData it logs nothing and fires no
    // event.
    return m_helper && m_helper->ParseData(*this, dictionaryString, userData);
}

bool LocalizationManager::ParseData(std::span<const std::uint8_t> dictionaryBytes, const UserData& userData)
{
    return ParseData(
        std::string_view(reinterpret_cast<const char*>(dictionaryBytes.data()), dictionaryBytes.size()),
        userData);
}

// A call without arguments picks this overload over the template, so the text comes back
// unformatted and a "{0}" in it stays as it is.
std::string LocalizationManager::GetString(const std::string& key) const
{
    auto it = m_dictionary.find(key);
    return it == m_dictionary.end() ? "<NoKey>" + key : it->second;
}

std::string LocalizationManager::FormatFailed(const std::string& key, const std::string& text,
                                              const std::string& why)
{
    engine::Log::Warning("Localization text of key '" + key + "' does not fit its arguments: " + why);
    // For key "7" and text "Hello {2}" the result is "<Error>7,Hello {2}", so the faulty entry can
    // be recognized on screen.
    return "<Error>" + key + "," + text;
}

bool LocalizationManager::HasRawString(const std::string& key) const
{
    return m_dictionary.count(key) != 0;
}

std::string LocalizationManager::GetRawString(const std::string& key) const
{
    auto it = m_dictionary.find(key);
    // A stored empty text gives the same result as a missing key; HasRawString tells them apart.
    return it == m_dictionary.end() ? std::string() : it->second;
}

bool LocalizationManager::AddRawString(const std::string& key, std::string value)
{
    // An existing text is never replaced. To change one, remove the key first.
    if (key.empty() || HasRawString(key)) return false;
    m_dictionary.emplace(key, std::move(value));
    return true;
}

bool LocalizationManager::RemoveRawString(const std::string& key)
{
    return m_dictionary.erase(key) != 0;
}

void LocalizationManager::RemoveAllRawStrings()
{
    // Needed before a table with the same ids is read in another language, as the default helper
    // fails a table whose keys are already present.
    m_dictionary.clear();
}

void LocalizationManager::Shutdown()
{
    // Only the texts go; the language, the helper and the resource manager stay set.
    RemoveAllRawStrings();
}

} // namespace framework
