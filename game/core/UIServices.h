// The framework managers the forms reach, handed over by the start-up chain before the first form opens.
#pragma once

#include <functional>

namespace framework
{
class UIManager;
class DataTableManager;
class SettingManager;
class LocalizationManager;
class IResourceManager;
} // namespace framework

namespace Quindle
{

// The entry component (GameEntry) owns the managers; it sets them here once they exist, and tests set
// their own. Every accessor may give null while nothing has been set: callers skip their work then.
class UIServices
{
public:
    struct Managers
    {
        framework::UIManager* ui = nullptr;
        framework::DataTableManager* dataTable = nullptr;
        framework::SettingManager* setting = nullptr;
        framework::LocalizationManager* localization = nullptr;
        framework::IResourceManager* resource = nullptr;
        // Plays a UI sound by its sound id; the sound helpers put theirs here.
        std::function<void(int uiSoundId)> playUISound;
    };

    static void Set(Managers managers);
    static void Clear();
    static const Managers& Get();

    static framework::UIManager* UI() { return Get().ui; }
    static framework::DataTableManager* DataTable() { return Get().dataTable; }
    static framework::SettingManager* Setting() { return Get().setting; }
    static framework::LocalizationManager* Localization() { return Get().localization; }
    static framework::IResourceManager* Resource() { return Get().resource; }
};

} // namespace Quindle
