// The VIP offer's day.
#include "game/meta/vip/VipEntrance.h"

#include <charconv>
#include <cstdio>

#include "game/core/ProxyManager.h"
#include "game/services/ads/CPAdManager.h"

namespace Quindle
{

// The offer's state lives in two settings, a flag and a start time kept as text. Start writes
// both, End clears only the flag, and Check clears it too when the day is over or the start is not
// entirely a number.
std::optional<std::int64_t> VipEntrance::StoredStart()
{
    const std::string text = ProxyManager::Settings().GetString(TimeStampKey, "0");
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

void VipEntrance::Start(std::int64_t now)
{
    framework::SettingManager& settings = ProxyManager::Settings();
    settings.SetString(TimeStampKey, std::to_string(now));
    settings.SetBool(ShowKey, true);
}

void VipEntrance::End()
{
    ProxyManager::Settings().SetBool(ShowKey, false);
}

bool VipEntrance::Check(std::int64_t now)
{
    if (!ProxyManager::Settings().GetBool(ShowKey, false) || CPAdManager::isFullVip()) return false;
    const std::optional<std::int64_t> start = StoredStart();
    // The day's last showing second is start + 86399: a start of 1000 passes up to 87399 and ends
    // the offer at 87400.
    if (start && now - *start <= canReceiveInterval - 1) return true;
    End();
    return false;
}

std::string VipEntrance::CountDownText(std::int64_t remaining)
{
    char text[32];
    // 18180 seconds give "05h 03m" and 3600 give "01h 00m"; from 3599, "59m 59s", the seconds show
    // instead.
    if (remaining / 3600 >= 1)
        std::snprintf(text, sizeof text, "%02lldh %02lldm", static_cast<long long>(remaining / 3600),
                      static_cast<long long>(remaining % 3600 / 60));
    else
        std::snprintf(text, sizeof text, "%02lldm %02llds", static_cast<long long>(remaining % 3600 / 60),
                      static_cast<long long>(remaining % 60));
    return text;
}

} // namespace Quindle
