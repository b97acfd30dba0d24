// The rank of a possible swap: a plain swap, swaps that set off one or two specials, and swaps that make one.
#pragma once

namespace Pombrel::Game::Common
{

enum class SwapPriority : int
{
    NormalSwap = 1,
    SingleBoosterSwap = 11,
    DoubleBoosterSwap = 21,
    WillMergeO = 31,
    WillMerge4 = 32,
    WillMergeTOrL = 33,
    WillMerge5 = 34,
};

} // namespace Pombrel::Game::Common
