// The general reward's pooled data.
#include "game/ui/GeneralRewardData.h"

#include "game/core/ProxyManager.h"
#include "game/datatables/DRItem.h"

namespace Quindle
{

void GeneralRewardData::Clear()
{
    ItemId = 0;
    Count = 0;
    ClickAction = {};
    CloseAction = {};
}

std::shared_ptr<GeneralRewardData> GeneralRewardData::Create(int itemId, int count, bool putIn,
                                                             std::function<void()> click,
                                                             std::function<void()> close, bool showMask)
{
    std::unique_ptr<GeneralRewardData> taken = framework::ReferencePool::Acquire<GeneralRewardData>();
    taken->ItemId = itemId;
    taken->Count = count;
    taken->PutIn = putIn;
    taken->ClickAction = std::move(click);
    taken->CloseAction = std::move(close);
    taken->ShowMask = showMask;
    const auto* items = ProxyManager::Table<DRItem>();
    taken->Item = items ? items->GetDataRow(itemId) : nullptr;
    // The form's data is copied around while it waits in the queue, so the last copy to go gives it back.
    return std::shared_ptr<GeneralRewardData>(
        taken.release(), [](GeneralRewardData* data)
        { framework::ReferencePool::Release(std::unique_ptr<GeneralRewardData>(data)); });
}

} // namespace Quindle
