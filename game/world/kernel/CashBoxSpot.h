// A sales point that puts out a box of cash of its own beside a settlement clerk's (the store, at its cash
// desk): the clerk asks every spot of its world to show its box as the clerk's own shows up, and to take it
// back when the clerk's box goes unclaimed.
#pragma once

#include <vector>

namespace Quindle
{

class World;

class CashBoxSpot
{
public:
    virtual ~CashBoxSpot() = default;
    virtual void ShowBoxOfCash() = 0;
    virtual void HideBoxOfCash() = 0;

    // The spots of `world` (none without one).
    static std::vector<CashBoxSpot*> Of(const World* world);
};

} // namespace Quindle
