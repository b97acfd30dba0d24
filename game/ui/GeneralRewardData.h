// What the general reward dialog (10103) shows and pays: one item and its amount, the actions of its get
// button and of its close, and whether to dim the screen and pay the item on close. The data come from the
// reference pool and go back to it when the dialog that showed them closes.
#pragma once

#include <functional>
#include <memory>

#include "framework/pool/ReferencePool.h"

namespace Quindle
{

class DRItem;

class GeneralRewardData : public framework::IReference
{
public:
    int ItemId = 0;
    int Count = 0;
    std::function<void()> ClickAction;
    std::function<void()> CloseAction;
    // The item table's row of `ItemId` when the data were made (null for an id without a row).
    const DRItem* Item = nullptr;
    bool ShowMask = false;
    bool PutIn = false;

    // Forgets the amount and the actions; the row and the two flags stay until the next Create.
    void Clear() override;

    // Taken from the pool; it goes back when the last holder lets go (the dialog, on its close).
    static std::shared_ptr<GeneralRewardData> Create(int itemId, int count, bool putIn,
                                                     std::function<void()> click, std::function<void()> close,
                                                     bool showMask);
};

} // namespace Quindle
