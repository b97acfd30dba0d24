// The A/B registry's answers that the rest of the game reads.
#pragma once

#include <optional>

namespace Quindle
{

// Which small-level price table an A/B group uses.
enum class SmallLevelFigureType
{
    Default = 0,
    Figure1 = 1,
    Figure2 = 2,
};

class ABTestManager
{
public:
    // No group is assigned a small-level price table: prices pass unchanged.
    static SmallLevelFigureType GetSmallLevelFigureType() { return SmallLevelFigureType::Default; }

    // Porters, overseers and waiters move along the levels 1, 5, 10, 15, 20, several levels per payment.
    // On unless the group's value turns it off; the first answer of a run is kept for the whole run.
    static bool IsV509_2AiPorterAndOverseerLevelNum()
    {
        if (!s_groupedSteps) s_groupedSteps = s_groupedStepsValue;
        return *s_groupedSteps;
    }
    // The group's value, once the registry knows it (before the first read of the run takes effect).
    static void SetAiPorterAndOverseerLevelNumValue(bool on) { s_groupedStepsValue = on; }
    // Forgets the answer kept for the run (a new run in tests).
    static void ResetRunCache() { s_groupedSteps.reset(); }

    // The expensive world level is never skipped in this version.
    static bool HasExpensiveLevel() { return true; }

private:
    static inline bool s_groupedStepsValue = true;
    static inline std::optional<bool> s_groupedSteps;
};

} // namespace Quindle
