// The building the player's hired agents come from, as the agents' own upgrade screens reach it: a porter or
// an overseer hired there joins the office, and the office's porters take a new speed or load at once. The
// recruitment building serves it; a world without one (a test's, a floor before it is built) finds none and
// the level bought waits for the building, which brings out every hired agent when it is placed.
#pragma once

#include <vector>

namespace Quindle
{

class AIPorter;
class World;

class HiringOffice
{
public:
    virtual ~HiringOffice() = default;
    // One more hired porter: out in front of the porters' leader for a hire from the leader's screen, else
    // out of the building with the camera on it. (A reward box's porter is lent apart and is not one of
    // these.)
    virtual void AddAiPoretExp(bool isLeaderSource) = 0;
    // One more mega overseer, the same way.
    virtual void AddMegaOverseer(bool isGold, bool isLeaderSource, bool isSignInSource,
                                 bool isRewardBoxSource) = 0;
    // The porters the office hired that still work (not a reward box's, which keeps its own speed and load).
    virtual std::vector<AIPorter*> LeadersAIPorters() const = 0;

    // The office of `world`, or none.
    static HiringOffice* Of(const World* world);
};

} // namespace Quindle
