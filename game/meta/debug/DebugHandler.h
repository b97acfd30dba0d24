// The testers' commands: set the world level, add currencies and props, open a form by id, unlock a floor,
// and the switches of the running process. Nothing here is reached in normal play: the switch that shows the
// debug panel is on only when the game was started with --debug-panel, and the panel refuses to open without
// it. What the commands change of the player is the ordinary saved state; the panel's own switches (the
// rewarded-advert skip and the test time stamp) last for the running process only and are never saved.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Decimal.h"

namespace Quindle
{

class DebugHandler
{
public:
    static constexpr std::array<const char*, 11> Cmds = {
        "SetLevel", "AddCoin",        "AddDiamond",    "AddTicket", "ShowUI",      "显示FPS",
        "一键解锁", "设置测试时间戳", "复制Token信息", "增加道具",  "设置三消等级"};
    static constexpr const char* CheckNetworkCmd = "CheckNetwork";
    // The match-3 level played next.
    static constexpr const char* NextLevelKey = "next_level";
    // "Unlock all" ends the game this long after it.
    static constexpr float QuitAfterUnlockSeconds = 1;

    static DebugHandler& Instance();

    // "SetLevel" gives the task guide's records of the levels below the new one too; start-up hands over
    // that step (the guides stand beside this panel, not under it).
    std::function<void()> TaskGuideOldSave;

    // The run was started with the debug flag (the start-up says so before the preload ends).
    static void SetRunFlag(bool on);
    // When the preload ends: the switch follows the run's flag.
    void RequestConfig();
    bool EnableDebug() const { return m_EnableDebug; }
    // Listeners of the switch; the id removes one.
    int AddSwitchListener(std::function<void(bool)> listener);
    void RemoveSwitchListener(int id);

    // Runs one command of the list; what to tell the tester, empty when there is nothing to say. A command
    // that is not in the list does nothing.
    std::string DoIntDebug(std::string_view cmd, int param, const engine::Decimal& decimalParam);
    // The parameter field's text as the command's parameter: a 32-bit integer, else a decimal (0 when
    // neither).
    std::string OnSendCmd(std::string_view cmd, std::string_view field);

    // The test time stamp of this process (never saved, never sent).
    std::optional<std::int64_t> TestTimestamp() const { return m_testTimestamp; }
    // The forms that cannot open without the data their openers give.
    static bool NeedsData(int formId);

private:
    bool m_EnableDebug = false;
    std::optional<std::int64_t> m_testTimestamp;
    std::map<int, std::function<void(bool)>> m_listeners;
    int m_nextListener = 1;
};

} // namespace Quindle
