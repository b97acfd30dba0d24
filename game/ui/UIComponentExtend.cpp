// Forms by id: the UI form rows, the shown list and the queue of exclusive forms.
#include "game/ui/UIComponentExtend.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Template.h"
#include "framework/datatable/DataTableManager.h"
#include "framework/ui/UIManager.h"
#include "game/core/UIServices.h"
#include "game/datatables/DRUIForm.h"
#include "game/resources/BuiltinResources.h"
#include "game/ui/UGuiForm.h"
#include "game/ui/UIAssets.h"
#include "game/ui/UIFormSetup.h"

namespace Quindle
{

// Opens, closes and finds UI forms by numeric id, using the id's table row for settings and its
// asset name to address the UI manager. The manager holds the two lists that carry the state: the
// shown list, which decides whether an exclusive form has to wait, and the queue of waiting
// requests. OpenUIForm adds to one or the other, and closing a form takes its shown record away
// first. OpenIfBuilt, CloseIfOpen and the short IsDialogShown fetch the game's manager themselves
// and do nothing without one.
const DRUIForm* UIComponentExtend::GetFormRow(int formId)
{
    framework::DataTableManager* tables = UIServices::DataTable();
    const auto* table = tables ? tables->GetDataTable<DRUIForm>() : nullptr;
    return table ? table->GetDataRow(formId) : nullptr;
}

bool UIComponentExtend::IsBuilt(int formId)
{
    const auto asset = UIAssets::AssetNameOf(formId);
    // A template counts whether it is registered under the asset name itself or under its resource
    // path.
    return asset && (engine::Templates::Exists(*asset) ||
                     engine::Templates::Exists(BuiltinResources::ResourcePathOf(*asset)));
}

bool UIComponentExtend::OpenIfBuilt(int formId, framework::UserData userData)
{
    framework::UIManager* ui = UIServices::UI();
    if (!ui || !IsBuilt(formId)) return false;
    // A queued form comes back as -1, which is still a value, so waiting counts as success here.
    return OpenUIForm(*ui, formId, std::move(userData), true).has_value();
}

void UIComponentExtend::CloseIfOpen(int formId)
{
    if (framework::UIManager* ui = UIServices::UI()) CloseUIForm(*ui, formId);
}

std::string UIComponentExtend::GroupNameOf(const DRUIForm& row)
{
    return row.UIGroupName() + "-" + std::to_string(row.UIResolution());
}

std::optional<int> UIComponentExtend::OpenUIForm(framework::UIManager& ui, int formId,
                                                 framework::UserData userData, bool isEnQueue)
{
    const DRUIForm* row = GetFormRow(formId);
    if (!row) return std::nullopt;
    // A form not in the game cannot load: recorded as shown it would hold every exclusive form after it in
    // the queue for good.
    if (!IsBuilt(formId)) return std::nullopt;
    // With exclusive form A shown, a request for exclusive form B stops here and returns -1; with
    // isEnQueue false, B opens beside A. A form that is not exclusive never waits.
    if (row->Mutex() && isEnQueue && HasMutexUI(ui))
    {
        // A second request for a form that waits already is dropped with its data.
        if (!ui.CacheUIInfo().IsExist(formId)) ui.CacheUIInfo().Enqueue(formId, std::move(userData));
        return -1;
    }
    const auto assetName = UIAssets::AssetNameOf(row->Id());
    if (!assetName) return std::nullopt;
    if (!row->AllowMultiInstance() && (ui.HasUIForm(*assetName) || ui.IsLoadingUIForm(*assetName)))
        return std::nullopt;
    const std::string groupName = GroupNameOf(*row);
    // Looked up before the add below: when another instance is already shown, a refused open must
    // not take away that instance's record.
    const bool recorded = ui.ShowedUIInfo().IsExist(row->Id());
    // userData is copied here and moved into the open call, so this line has to come first.
    ui.ShowedUIInfo().AddUIInfo(row->Id(), userData);
    const int serialId =
        ui.OpenUIForm(*assetName, groupName, LoadPriority, row->PauseCoveredUIForm(), std::move(userData));
    if (serialId == 0)
    {
        // Refused outright (its group is missing): nothing opened, so nothing stays recorded.
        if (!recorded) ui.ShowedUIInfo().RemoveUIInfo(row->Id());
        return std::nullopt;
    }
    return serialId;
}

void UIComponentExtend::CloseUIForm(framework::UIManager& ui, UGuiForm& form)
{
    // The record goes before the close, so anything the close sets off no longer counts this form
    // in HasMutexUI.
    ui.ShowedUIInfo().RemoveUIInfo(form.UIType());
    ui.CloseUIForm(form);
}

// When no such form is open nothing changes, and a request for it still waiting in the queue stays
// there.
void UIComponentExtend::CloseUIForm(framework::UIManager& ui, int formId)
{
    if (UGuiForm* form = GetUIForm(ui, formId))
    {
        ui.ShowedUIInfo().RemoveUIInfo(formId);
        CloseUIForm(ui, *form);
    }
}

void UIComponentExtend::CloseAllUIForms(framework::UIManager& ui)
{
    // Emptied before the closes, which could otherwise open a waiting form in the middle of the
    // teardown.
    ui.CacheUIInfo().Clear();
    ui.CloseAllLoadingUIForms();
    for (framework::UIFormLogic* form : ui.GetAllLoadedUIForms())
        if (auto* gui = dynamic_cast<UGuiForm*>(form); gui && ui.IsValidUIForm(gui)) CloseUIForm(ui, *gui);
    // Drops requests that were queued while the forms were closing.
    ui.CacheUIInfo().Clear();
    // Forms that were still loading never passed through CloseUIForm, so their records are removed
    // here.
    ui.ShowedUIInfo().Clear();
}

UGuiForm* UIComponentExtend::GetUIForm(framework::UIManager& ui, int formId, const std::string& uiGroupName)
{
    const auto assetName = UIAssets::AssetNameOf(formId);
    if (!assetName) return nullptr;
    if (uiGroupName.empty()) return dynamic_cast<UGuiForm*>(ui.GetUIForm(*assetName));
    framework::UIGroup* group = ui.GetUIGroup(uiGroupName);
    return group ? dynamic_cast<UGuiForm*>(group->GetUIForm(*assetName)) : nullptr;
}

bool UIComponentExtend::HasUIForm(framework::UIManager& ui, int formId, const std::string& uiGroupName)
{
    return GetUIForm(ui, formId, uiGroupName) != nullptr;
}

bool UIComponentExtend::IsDialogShown(framework::UIManager& ui)
{
    static constexpr UIFormType Overlays[] = {UIFormType::GlobalToast, UIFormType::UINormalGuide,
                                              UIFormType::UIClientGuide, UIFormType::NewUserGuideUI};
    // The dialog group is taken by its position, so this depends on the order of
    // UIFormSetup::Groups.
    framework::UIGroup* dialogs = ui.GetUIGroup(std::string(UIFormSetup::Groups[1].name));
    if (!dialogs) return false;
    for (framework::UIFormLogic* logic : dialogs->GetAllUIForms())
    {
        auto* form = dynamic_cast<UGuiForm*>(logic);
        if (!form) continue;
        const int id = form->UIType();
        // A toast alone leaves the answer false; a toast and one form outside Overlays make it
        // true.
        if (std::none_of(std::begin(Overlays), std::end(Overlays),
                         [id](UIFormType o) { return ToInt(o) == id; }))
            return true;
    }
    return false;
}

bool UIComponentExtend::IsDialogShown()
{
    framework::UIManager* ui = UIServices::UI();
    return ui && IsDialogShown(*ui);
}

bool UIComponentExtend::HasMutexUI(framework::UIManager& ui)
{
    // Judged by the records, not the open forms, so an exclusive form counts from the moment
    // OpenUIForm records it. A record whose id has no row is passed over.
    for (const framework::SingleUIInfo& info : ui.ShowedUIInfo().Entries())
        if (const DRUIForm* row = GetFormRow(info.uiType); row && row->Mutex()) return true;
    return false;
}

} // namespace Quindle
