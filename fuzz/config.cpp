// The global and services configuration files, in text or binary form (the first byte picks).
#include <memory>
#include <span>

#include "framework/config/ConfigManager.h"
#include "fuzz/FuzzText.h"
#include "game/core/CsvConfigHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Quiet();
    if (size == 0) return 0;
    framework::ConfigManager config;
    config.SetConfigHelper(std::make_unique<Quindle::CsvConfigHelper>());
    if (data[0] & 1)
        (void)config.ParseData(std::span<const std::uint8_t>(data + 1, size - 1));
    else
        (void)config.ParseData(fuzz::Text(data + 1, size - 1));
    return 0;
}
