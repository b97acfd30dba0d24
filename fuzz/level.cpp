// Match-3 level files: read, then checked for play.
#include "fuzz/FuzzText.h"
#include "game/match3/model/CandyLevelReader.h"

using Pombrel::Game::Common::CandyLevelReader;

// Reads the bytes as level text and checks playability only if a level came out; the error is
// turned into text either way, even when empty.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Quiet();
    Pombrel::Game::Common::LevelReadError error;
    if (auto level = CandyLevelReader::ReadText(fuzz::Text(data, size), &error, "fuzz"))
        CandyLevelReader::CheckPlayable(*level, &error, "fuzz");
    (void)error.ToString();
    return 0;
}
