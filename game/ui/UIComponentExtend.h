// Opening, closing and finding forms by form id through the UI form table, with the queue of exclusive forms.
#pragma once

#include <optional>
#include <string>

#include "framework/core/UserData.h"
#include "game/core/UIFormType.h"

namespace framework
{
class UIManager;
}

namespace Quindle
{

class UGuiForm;
class DRUIForm;

// A form opens into the group named by its row's group and resolution ("Dialog-0"), from the asset its id
// names. A form whose row is mutually exclusive waits in the queue while another one is shown; each close
// with nothing exclusive left shown opens the oldest waiting form.
class UIComponentExtend
{
public:
    static constexpr int LoadPriority = 50;

    // The serial id of the opening form; -1 when it was queued; nothing when nothing was opened (no row, no
    // asset, or a single-instance form that is open or loading already).
    static std::optional<int> OpenUIForm(framework::UIManager& ui, int formId,
                                         framework::UserData userData = {}, bool isEnQueue = true);
    static std::optional<int> OpenUIForm(framework::UIManager& ui, UIFormType formId,
                                         framework::UserData userData = {}, bool isEnQueue = true)
    {
        return OpenUIForm(ui, ToInt(formId), std::move(userData), isEnQueue);
    }
    // Whether the form has a registered template (forms of features not built yet have none).
    static bool IsBuilt(int formId);
    // Opens the form through the game's UI manager when it is built, queued behind exclusive forms; false
    // when nothing was opened.
    static bool OpenIfBuilt(int formId, framework::UserData userData = {});
    static bool OpenIfBuilt(UIFormType formId, framework::UserData userData = {})
    {
        return OpenIfBuilt(ToInt(formId), std::move(userData));
    }
    // Closes the open form of that id through the game's UI manager, if any.
    static void CloseIfOpen(int formId);
    // Closes an open form at once.
    static void CloseUIForm(framework::UIManager& ui, UGuiForm& form);
    // Closes the open form with that id, if there is one.
    static void CloseUIForm(framework::UIManager& ui, int formId);
    static void CloseUIForm(framework::UIManager& ui, UIFormType formId) { CloseUIForm(ui, ToInt(formId)); }
    // Empties the queue and closes every open and loading form (a scene switch, the end of the game).
    static void CloseAllUIForms(framework::UIManager& ui);

    // The open form with that id, in one group or (with an empty name) in all.
    static UGuiForm* GetUIForm(framework::UIManager& ui, int formId, const std::string& uiGroupName = {});
    static UGuiForm* GetUIForm(framework::UIManager& ui, UIFormType formId,
                               const std::string& uiGroupName = {})
    {
        return GetUIForm(ui, ToInt(formId), uiGroupName);
    }
    static bool HasUIForm(framework::UIManager& ui, int formId, const std::string& uiGroupName = {});
    static bool HasUIForm(framework::UIManager& ui, UIFormType formId, const std::string& uiGroupName = {})
    {
        return HasUIForm(ui, ToInt(formId), uiGroupName);
    }
    // Whether a shown form's row is mutually exclusive.
    static bool HasMutexUI(framework::UIManager& ui);
    // Whether a form the player looks at is up in the dialog group: any form there but the overlays that stay
    // over play (a toast, the guides' pointers and veils). The world's spots open their screens only while
    // none is.
    static bool IsDialogShown(framework::UIManager& ui);
    // The same through the game's UI manager (false without one).
    static bool IsDialogShown();

    // The row of a form id, or null.
    static const DRUIForm* GetFormRow(int formId);
    // "{UIGroupName}-{UIResolution}".
    static std::string GroupNameOf(const DRUIForm& row);
};

} // namespace Quindle
