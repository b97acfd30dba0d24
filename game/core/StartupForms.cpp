// Opening and closing the start-up chain's forms by id.
#include "game/core/StartupForms.h"

#include "engine/core/Template.h"
#include "framework/datatable/DataTableManager.h"
#include "framework/ui/UIManager.h"
#include "game/core/GameEntry.h"
#include "game/datatables/DRUIForm.h"
#include "game/resources/AssetUtility.h"
#include "game/resources/BuiltinResources.h"

namespace Quindle
{

namespace
{
// Open and Close both get from a form id to its asset name through this row. A missing table
// manager, a missing table and an unknown id all end as null, so the callers have one test to
// make.
const DRUIForm* RowOf(int formId)
{
    framework::DataTableManager* tables = GameEntry::DataTable();
    auto* table = tables ? tables->GetDataTable<DRUIForm>() : nullptr;
    return table ? table->GetDataRow(formId) : nullptr;
}
} // namespace

void StartupForms::Open(int formId, framework::UserData userData)
{
    framework::UIManager* ui = GameEntry::UI();
    const DRUIForm* row = RowOf(formId);
    if (!ui || !row) return;
    const std::string asset = AssetUtility::GetUIPrefab(row->AssetName());
    // Forms whose templates are not built yet are skipped quietly: the world runs without them.
    if (!engine::Templates::Exists(asset) && !engine::Templates::Exists(BuiltinResources::ResourcePathOf(asset))) return;
    // A form that is still loading is tested for separately; without that test, a second call
    // during the load would request the same asset again.
    if (ui->HasUIForm(asset) || ui->IsLoadingUIForm(asset)) return;
    ui->OpenUIForm(asset, row->UIGroupName() + "-" + std::to_string(row->UIResolution()), 50, row->PauseCoveredUIForm(),
                   std::move(userData));
}

void StartupForms::Close(int formId)
{
    framework::UIManager* ui = GameEntry::UI();
    const DRUIForm* row = RowOf(formId);
    if (!ui || !row) return;
    // The path is built as in Open, because the UI manager looks forms up by asset path and not by
    // form id.
    if (framework::UIFormLogic* form = ui->GetUIForm(AssetUtility::GetUIPrefab(row->AssetName())))
        ui->CloseUIForm(*form);
}

} // namespace Quindle
