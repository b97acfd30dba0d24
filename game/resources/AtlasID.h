// The asset ids of the sprite atlases.
#pragma once

namespace Quindle
{

// Gives names to fixed asset ids, as compile-time constants that need no instance. They are plain
// ints, so the compiler does not tell them from other ids.
struct AtlasID
{
    static constexpr int Setting = 40001;
    static constexpr int Launch = 40002;
    static constexpr int Main = 40003;
    static constexpr int Score = 40004;
    // The numbers have gaps, as here from 40004 to 40007, so an id cannot be found by counting on
    // from its neighbour.
    static constexpr int CBeltManager = 40007;
    static constexpr int NewReward = 40008;
    static constexpr int Scratch = 40009;
    static constexpr int Transportation = 40010;
    static constexpr int Skin = 40011;
    static constexpr int Story = 40012;
    static constexpr int SelectProduct = 40013;
    static constexpr int TaskGuide = 40014;
    static constexpr int Products = 40015;
    static constexpr int Charactar = 40016;
    static constexpr int HomeLand = 40017;
    static constexpr int Common = 40019;
    static constexpr int Cbelt350 = 40021;
    static constexpr int ProductItems = 40025;
    static constexpr int StoreUpgrade = 40026;
};

} // namespace Quindle
