// Where the free cash gift meets the world at start-up: its manager, made as the world scene is built so
// that it hears the world's start and its unlocks.
#pragma once

namespace Quindle
{

struct FreeCashWiring
{
    static void Wire();
};

} // namespace Quindle
