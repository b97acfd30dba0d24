// Date, comparison, version and debug-record helpers.
#include "game/core/CommonTool.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/formats/Json.h"
#include "engine/math/Mathf.h"
#include "game/core/AppInfo.h"

namespace Quindle
{

// Converts between Unix seconds and local time through LocalDateTime, and adds tolerant float
// comparison, scaling of big numbers, a numeric version code and a debug record appended to a text
// file. The functions keep no state between calls.
bool CommonTool::IsToday(std::int64_t time)
{
    return LocalDateTime::FromUnixSeconds(time).Date() == LocalDateTime::Now().Date();
}

LocalDateTime CommonTool::UnixToLocalTime(std::int64_t timeStamp)
{
    return LocalDateTime::FromUnixSeconds(timeStamp);
}

std::int64_t CommonTool::LocalTimeToUnix(const LocalDateTime& time)
{
    return time.ToUnixSeconds();
}

bool CommonTool::IsGreater(float a, float b)
{
    return a > b && !engine::Mathf::Approximately(a, b);
}

BigInteger CommonTool::MultiplyBig(const BigInteger& a, float b)
{
    // The factor becomes whole thousandths and the division comes last: 7 times 1.5 is 7 * 1500 /
    // 1000 = 10.
    const double scaled = std::floor(static_cast<double>(b) * 1000.0);
    // NaN and infinity have no integer value to cast to, so they give a default BigInteger.
    if (!std::isfinite(scaled)) return BigInteger();
    return a * static_cast<std::int64_t>(scaled) / 1000;
}

int CommonTool::GetVersionCode(std::string_view version)
{
    std::string digits;
    for (char c : version)
        if (c != '.') digits += c;
    int value = 0;
    const char* first = digits.data();
    const char* last = digits.data() + digits.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    // from_chars stops at the first character it can't use, so "1.2b" becomes "12b", ends before
    // the "b" and gives 0. A number too large for int sets ec and also gives 0.
    if (digits.empty() || ec != std::errc() || end != last) return 0;
    return value;
}

int CommonTool::GetVersionCode()
{
    return GetVersionCode(AppInfo::Version);
}

std::string CommonTool::DebugRecordPath()
{
    const std::filesystem::path data = std::filesystem::absolute(AppInfo::DataFolder);
    // With a data folder of /a/b/Data the result is /a/Doc/record.txt.
    return (data.parent_path().parent_path() / "Doc" / "record.txt").generic_string();
}

bool CommonTool::AppendDebugRecord(const std::string& path, const std::map<std::string, std::string>& dic)
{
    const std::string file = DebugRecordPath();
    std::error_code ec;
    // The error code keeps this call from throwing; if the folder is still absent, fopen fails and
    // the result is false.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    const std::string text =
        "path:" + path + ",valueDic:" + engine::Json::Dump(nlohmann::json(dic)) + "\n\n\n";
    std::FILE* f = std::fopen(file.c_str(), "ab");
    if (!f) return false;
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // fclose comes first so that the file is closed even after a short write, and a failed final
    // flush also counts as failure.
    return std::fclose(f) == 0 && ok;
}

} // namespace Quindle
