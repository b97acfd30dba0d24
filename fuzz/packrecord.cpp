// The level-pack record ("grade_config.json") and a server's answer naming a pack.
#include "fuzz/FuzzText.h"
#include "game/match3/levels/LevelConfigManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Quiet();
    std::string error;
    if (auto record = Pombrel::Game::Common::LevelConfigData::FromJson(fuzz::Text(data, size), &error))
        (void)record->ToJson();
    return 0;
}
