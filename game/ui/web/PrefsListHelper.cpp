// The stored-list codec: joined with ",", quoting only the items that need it.
#include "game/ui/web/PrefsListHelper.h"

#include "framework/setting/SettingManager.h"
#include "game/core/UIServices.h"

namespace Quindle
{

// Turns a list of texts into one settings string and back. Split returns the same list that Join
// was given, and the Save and Load overloads that take a store wrap the two around a single string
// setting. The shorter overloads fetch the store first and pass it on.
std::string PrefsListHelper::Join(const std::vector<std::string>& items)
{
    // Without the marker, an empty list and a list of one empty text would both be stored as an
    // empty string.
    if (items.empty()) return EmptyMarker;
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        if (i) out += ',';
        const std::string& item = items[i];
        // An item equal to the marker is quoted too, or a list of just that item would read back
        // as empty.
        if (item.find_first_of(",\"") == std::string::npos && item != EmptyMarker)
        {
            out += item;
            continue;
        }
        out += '"';
        for (char c : item)
        {
            // The item a"b is written as "a""b".
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
    }
    return out;
}

std::vector<std::string> PrefsListHelper::Split(const std::string& stored)
{
    std::vector<std::string> out;
    if (stored == EmptyMarker) return out;
    std::string item;
    std::size_t i = 0;
    for (;;)
    {
        item.clear();
        if (i < stored.size() && stored[i] == '"')
        {
            // A quoted item runs to the quote that is not doubled; what follows up to the next "," is kept
            // too, so a damaged entry is not lost.
            ++i;
            while (i < stored.size())
            {
                if (stored[i] == '"')
                {
                    // The doubled quote is tested before the closing one, since both start with
                    // the same character.
                    if (i + 1 < stored.size() && stored[i + 1] == '"')
                    {
                        item += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += stored[i++];
            }
        }
        while (i < stored.size() && stored[i] != ',')
            item += stored[i++];
        out.push_back(item);
        // The end is tested after the push, so "a," gives "a" and an empty item.
        if (i >= stored.size()) break;
        ++i; // the ","
    }
    return out;
}

void PrefsListHelper::Save(framework::SettingManager& store, const std::string& key,
                           const std::vector<std::string>& items)
{
    store.SetString(key, Join(items));
}

std::vector<std::string> PrefsListHelper::Load(const framework::SettingManager& store, const std::string& key,
                                               const std::vector<std::string>& defaultItems)
{
    // Defaults stand in only for a missing key; a list saved empty stays empty.
    if (!store.HasSetting(key)) return defaultItems;
    return Split(store.GetString(key));
}

void PrefsListHelper::Save(const std::string& key, const std::vector<std::string>& items)
{
    if (framework::SettingManager* store = UIServices::Setting()) Save(*store, key, items);
}

std::vector<std::string> PrefsListHelper::Load(const std::string& key,
                                               const std::vector<std::string>& defaultItems)
{
    const framework::SettingManager* store = UIServices::Setting();
    return store ? Load(*store, key, defaultItems) : defaultItems;
}

bool PrefsListHelper::HasKey(const std::string& key)
{
    const framework::SettingManager* store = UIServices::Setting();
    return store && store->HasSetting(key);
}

} // namespace Quindle
