// A list of texts kept under one key of the settings store: the items joined by ",".
#pragma once

#include <string>
#include <vector>

namespace framework
{
class SettingManager;
}

namespace Quindle
{

// An item holding a "," or a double quote (or the empty-list marker itself) is written in double quotes
// with its quotes doubled, so an address with a comma stays one entry; lists written before that (plain
// items joined by ",") read back the same.
class PrefsListHelper
{
public:
    // Stands for an empty (or missing) list; no list of addresses joins to it.
    static constexpr const char* EmptyMarker = "<empty list>";

    // These use the game's settings store (UIServices); without one they store nothing and read defaults.
    static void Save(const std::string& key, const std::vector<std::string>& items);
    static std::vector<std::string> Load(const std::string& key,
                                         const std::vector<std::string>& defaultItems);
    static bool HasKey(const std::string& key);

    static void Save(framework::SettingManager& store, const std::string& key,
                     const std::vector<std::string>& items);
    static std::vector<std::string> Load(const framework::SettingManager& store, const std::string& key,
                                         const std::vector<std::string>& defaultItems);

    // The stored form of a list, and back.
    static std::string Join(const std::vector<std::string>& items);
    static std::vector<std::string> Split(const std::string& stored);
};

} // namespace Quindle
