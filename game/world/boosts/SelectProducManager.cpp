// The product choice: which lines offer it, the bar's two ends, and what is stored.
#include "game/world/boosts/SelectProducManager.h"

#include <set>

#include "game/core/ProxyManager.h"
#include "game/datatables/DRConveyoProduct.h"
#include "game/datatables/DRItem.h"
#include "game/economy/BuildingProxy.h"
#include "game/economy/UserProxy.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/boosts/forms/PriceMultiplierDialog.h"
#include "game/world/kernel/World.h"
#include "game/world/media/WorldSound.h"

namespace Quindle
{

namespace
{
// Decides whether a newly opened line needs a product choice, then holds that choice open until
// exactly one ending stores it. CheckShouldShowProductSecectDialog must run first: it fills the
// product rows, the related building id and a zero bonus, which ShowSelectProductDialog then
// reads. The ending is kept in finishAction, and whichever end of the bar comes first moves it out
// and runs it, so a later one finds nothing to run. Running it saves the product, then the bonus
// along the product's transform chain, then calls the continuation. The player's level serves as
// the stage throughout, and counts as 1 when there is no user.
int Stage()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->Level() : 1;
}
} // namespace

// Walks the floor's unlock ids and lets the first building that has product rows for this stage
// decide the answer; later ids are not looked at. At stage 1 it returns before touching the
// fields, so they keep the values of an earlier check.
bool SelectProducManager::CheckShouldShowProductSecectDialog(const World& world, int priceFloorId)
{
    const int stage = Stage();
    if (stage <= 1) return false;
    productRows.clear();
    relativeBuildingId = -1;
    chosenMultiValue = 0;
    const auto* products = ProxyManager::Table<DRConveyoProduct>();
    const PriceFloorPoolTransform* floor = world.GetPriceFloorPoolTransform(priceFloorId);
    if (!floor || !products) return false;
    for (int id : floor->UnlockItems)
    {
        const BuildingPoolTransform* building = world.GetBuildingPoolTransform(id);
        // An unlock id that has no building in this world is passed over, as is a building without
        // rows for the stage.
        if (!building) continue;
        const int asset = building->AssetId;
        productRows = products->GetDataRows([asset, stage](const DRConveyoProduct& row)
                                            { return row.WorkerID() == asset && row.Level() == stage; });
        if (productRows.empty()) continue;
        // Stays at -1 when the building has no related buildings, and that -1 is then part of the
        // key for both the lookup below and the later save.
        if (!building->RelativeBuildings.empty()) relativeBuildingId = building->RelativeBuildings.front();
        const BuildingProxy* proxy = ProxyManager::Get<BuildingProxy>();
        const DRConveyoProduct& first = *productRows.front();
        // A stored product of -1 means that nothing has been settled yet, so the dialog is wanted.
        // Any other value, or a missing proxy, answers no.
        return proxy && proxy->GetTrueProductId(stage, relativeBuildingId, first.DefaultProductID(),
                                                first.WorkerID()) == -1;
    }
    return false;
}

void SelectProducManager::ShowSelectProductDialog(const World& world, std::function<void()> continuation)
{
    const int stage = Stage();
    int defaultProduct = 0, worker = 0;
    // After the loop the values of the last row stand; with no rows both stay 0 and the table
    // lookup below decides whether there is anything to offer.
    for (const DRConveyoProduct* row : productRows)
    {
        defaultProduct = row->DefaultProductID();
        worker = row->WorkerID();
    }
    const auto* products = ProxyManager::Table<DRConveyoProduct>();
    const DRConveyoProduct* row =
        products
            ? products->GetDataRow([defaultProduct, stage](const DRConveyoProduct& r)
                                   { return r.DefaultProductID() == defaultProduct && r.Level() == stage; })
            : nullptr;
    // Without a row there is no product to store, so the line goes straight on and finishAction is
    // left alone.
    if (!row)
    {
        if (continuation) continuation();
        return;
    }
    const int product = row->TrueProduct();
    AnalyticsEvents::RecordProductSelectPanelSelect(product, world.SelectProductMachineId(), stage);
    currentProductId = product;
    const int relative = relativeBuildingId;
    // The ids are copied into the closure so that a later check cannot change what is saved, while
    // currentProductId and chosenMultiValue are read only when it runs. That lets the bar set its
    // bonus after this point.
    finishAction = [this, stage, relative, defaultProduct, worker, product, continuation]
    {
        if (BuildingProxy* proxy = ProxyManager::Get<BuildingProxy>())
            proxy->SaveTrueCreateProcutId(stage, relative, defaultProduct, worker, product);
        SaveProductMultiValue(currentProductId, chosenMultiValue);
        if (continuation) continuation();
    };
    PriceMultiplierDialog::Data data;
    data.ProductId = product;
    data.ClickConfirmBlock = []
    {
        SelectProducManager* m = SelectProducManager::Instance();
        // The action is taken out of the member and the member emptied before the call. The
        // continuation may then start another choice without its new finishAction being wiped, and
        // a second confirm does nothing.
        std::function<void()> finish = std::move(m->finishAction);
        m->finishAction = {};
        if (finish) finish();
    };
    data.MultiAction = [](int percent)
    {
        SelectProducManager* m = SelectProducManager::Instance();
        // A bonus that comes after the no-bonus end finds the choice over and stores nothing.
        if (!m->finishAction) return;
        // Must be set before finish runs, since the closure reads the bonus from this field.
        m->chosenMultiValue = percent;
        std::function<void()> finish = std::move(m->finishAction);
        m->finishAction = {};
        finish();
    };
    WorldSound::Play(OpenSoundId);
    if (!UIComponentExtend::OpenIfBuilt(UIFormType::PriceMultiplierDialog, framework::UserData(data)))
    {
        // Without its bar the line starts at the base price, as a player who started at once would.
        std::function<void()> finish = std::move(finishAction);
        finishAction = {};
        if (finish) finish();
    }
}

float SelectProducManager::PriceUnlockPriceMultiValue(const engine::Transform*) const
{
    return 1;
}

void SelectProducManager::SaveProductMultiValue(int productId, int multiValue)
{
    const auto* items = ProxyManager::Table<DRItem>();
    BuildingProxy* proxy = ProxyManager::Get<BuildingProxy>();
    if (!items || !proxy) return;
    const int stage = Stage();
    std::set<int> seen;
    // The chain is followed once through each item, so that a table whose transforms loop cannot hang here.
    while (seen.insert(productId).second)
    {
        const DRItem* row = items->GetDataRow(productId);
        // Saved before the row is tested, so an id that has no item row still gets its bonus, and
        // the walk ends there. With transforms 5 to 7 and 7 back to 5, items 5 and 7 are saved
        // once each and the second 5 stops the loop.
        proxy->SaveProductPriceMulti(stage, productId, multiValue);
        if (!row) break;
        if (row->TransformItem1Id() != -1)
            productId = row->TransformItem1Id();
        else if (row->TransformItem2Id() != -1)
            productId = row->TransformItem2Id();
        else
            break;
    }
}

} // namespace Quindle
