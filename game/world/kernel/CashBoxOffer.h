// A box of cash set down by a part of the world that does not know the boost (a settlement clerk, a spot the
// player could not pay): made by its asset id, it is told what made it. And the clerk's own cash gift, which
// steps aside while such a spot offers its box.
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

// A post that sets down boxes of cash of its own from time to time (the settlement clerk), declared as a kind
// of the world: one offer at a time, so the first of them takes its box back and waits a whole turn again.
class CashGiftPost
{
public:
    virtual ~CashGiftPost() = default;
    virtual void HoldCashGift() = 0;
};

} // namespace Quindle
