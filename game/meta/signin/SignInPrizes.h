// Paying a sign-in day: diamonds and cash credited (and saved) the moment their icons take off, props through
// the props reward form, and an overseer lent for the prize's seconds, out of the recruitment office.
#pragma once

#include <vector>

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

    // The grant kinds the props and the overseer trial are paid through (start-up names them).
    struct Kinds
    {
        const char* skin = "";
        const char* vehicle = "";
        const char* overseerTrial = "";
    };
    static void SetKinds(Kinds kinds);

    // Whether the prize can be paid now: a prop or a trial needs its kind registered and knowing its id.
    static bool CanPay(const DRSignInRewardItem& row);
    // Pays every prize of the entry (the advert's amounts when doubled), in the day's order; the icons fly
    // from `from`. Everything is on disk when this returns.
    static void Pay(const SignInV2Data& entry, bool isDouble, engine::Transform* from);
    // The props the last payment gave, in the day's order (a count of three gives the id three times).
    static const std::vector<int>& LastProps() { return s_lastProps; }

private:
    static std::vector<int> s_lastProps;
};

} // namespace Quindle
