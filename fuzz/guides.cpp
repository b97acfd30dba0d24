// The match-3 guide table.
#include "fuzz/FuzzText.h"
#include "game/match3/model/CandyLevelReader.h"
#include "game/match3/model/GuideData.h"

// Reads the bytes as a guide table with an error object supplied, so the reporting of refusals is
// exercised too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Quiet();
    Pombrel::Game::Common::LevelReadError error;
    (void)Pombrel::Game::Common::ReadGuideTable(fuzz::Text(data, size), &error);
    return 0;
}
