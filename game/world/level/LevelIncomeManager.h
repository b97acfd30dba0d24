// The income of the world levels: it counts what the current level really earns, learns each level's best
// income per minute within the level's bounds, and every minute pays that rate into the piles of the levels
// the player is not on, up to thirty minutes of income. Its two routines run for the whole process.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/text/Decimal.h"
#include "engine/time/Routine.h"
#include "game/core/MonoSingleton.h"
#include "game/world/kernel/LevelIncome.h"

namespace Quindle
{

class LevelIncomeManager : public MonoSingleton<LevelIncomeManager>, public LevelIncome
{
public:
    static constexpr float RateSeconds = 1;
    static constexpr float PaySeconds = 60;
    static constexpr int CapMinutes = 30;
    static constexpr int FactoryListFormId = 10099;

    // Starts each routine once.
    void Init();
    bool IsRunning() const { return m_rate.IsRunning() && m_pay.IsRunning(); }
    // One payment of the current level, counted with double revenue, the cash buff and the sale bonus.
    void AddLevelCoin(const World& world, const engine::Decimal& coin) override;
    std::int64_t TotalProductiveEfficiency() const override { return GetTotalProductiveEffiency(); }
    // A level's income per minute: its learnt rate held within the level's bounds.
    static std::int64_t GetProductiveEffiency(int level);
    // The sum over the levels from 2 to the highest reached.
    static std::int64_t GetTotalProductiveEffiency();

    // One cycle of each routine (what the routines do after their waits; tests call them).
    static void RefreshProductiveEfficiencyOnce();
    static void AddOfflineIncomeOnce();

private:
    engine::Routine RefreshProductiveEfficiency();
    engine::Routine AddOfflineIncome();
    static void RefreshFactoryList();

    engine::RoutineHandle m_rate;
    engine::RoutineHandle m_pay;
};

} // namespace Quindle
