// A box of cash set down by a part of the world that does not know the boost (a settlement clerk): made by
// its asset id, it is told what made it.
#pragma once

#include <string>

namespace Quindle
{

class CashBoxOffer
{
public:
    virtual ~CashBoxOffer() = default;
    // Prepares a box just made by a sales point ("auto_cd") or a spot the player could not pay ("no_coin").
    virtual void Prepare(const std::string& from) = 0;
};

} // namespace Quindle
