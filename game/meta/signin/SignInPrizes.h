// Paying a sign-in day: diamonds and cash credited (and saved) the moment their icons take off, props through
// the props reward form, and an overseer lent for the prize's seconds, out of the recruitment office.
#pragma once

#include "game/meta/signin/SignInV2Proxy.h"

namespace engine
{
class Transform;
}

namespace Quindle
{

class DRSignInRewardItem;

struct SignInPrizes
{
    // The grant row of the sign-in's diamonds.
    static constexpr const char* DiamondRow = "reward.sign_in";

    // Whether the prize can be paid now (a prop needs the props reward form in the game).
    static bool CanPay(const DRSignInRewardItem& row);
    // Pays every prize of the entry (the advert's amounts when doubled), in the day's order; the icons fly
    // from `from`. Everything is on disk when this returns.
    static void Pay(const SignInV2Data& entry, bool isDouble, engine::Transform* from);
};

} // namespace Quindle
