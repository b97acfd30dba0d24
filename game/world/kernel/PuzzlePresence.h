// Whether the player is in a match-3 level now. The world's offer timers and the floors' income ask it while
// the world itself may be gone (the puzzle plays in a scene of its own), so it is no port of a world's:
// start-up answers it once for the run, from the procedure that runs. Unanswered (a world of a test's) it is
// false.
#pragma once

#include <functional>

namespace Quindle
{

struct PuzzlePresence
{
    static bool InMatch3()
    {
        const std::function<bool()>& answer = Answer();
        return answer && answer();
    }
    // Start-up's answer, set before the world scene is built.
    static std::function<bool()>& Answer()
    {
        static std::function<bool()> answer;
        return answer;
    }
};

} // namespace Quindle
