// World level layouts.
#include "fuzz/FuzzText.h"
#include "game/world/kernel/LevelConfig.h"

// Parses a level layout from the bytes and, only when that succeeds, converts it to a stage
// layout.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Quiet();
    std::string error;
    if (auto layout = Quindle::LevelConfig::FromJson(std::string(fuzz::Text(data, size)), error))
        (void)layout->ToStageLayout();
    return 0;
}
