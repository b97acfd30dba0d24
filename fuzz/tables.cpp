// Data tables in both forms (the first byte picks binary or text), through a row class of the game.
#include <span>

#include "framework/datatable/DataTableManager.h"
#include "fuzz/FuzzText.h"
#include "game/datatables/DRItem.h"
#include "game/datatables/DataTableRegistry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Quiet();
    if (size == 0) return 0;
    framework::DataTableManager tables;
    Quindle::DataTableRegistry::RegisterAll(tables);
    auto* table = tables.CreateDataTable<Quindle::DRItem>("Fuzz");
    if (!table) return 0;
    framework::DataTableError error;
    if (data[0] & 1)
        (void)table->ParseData(std::span<const std::uint8_t>(data + 1, size - 1), {}, &error);
    else
        (void)table->ParseData(fuzz::Text(data + 1, size - 1), {}, &error);
    (void)error.Describe();
    return 0;
}
