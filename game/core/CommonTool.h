// Small shared helpers: local days, float comparison, scaled big numbers, the version code, the debug record;
// and small UI edits: alpha, one axis of an anchored position or rotation, text fitted with an ellipsis,
// layouts rebuilt upwards and a child found by a path of active names.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/localization/Language.h"
#include "game/core/BigInteger.h"
#include "game/core/LocalDateTime.h"

namespace engine
{
class Transform;
namespace ui
{
class Graphic;
class RectTransform;
class Text;
} // namespace ui
} // namespace engine

namespace Quindle
{

class CommonTool
{
public:
    // Whether the local calendar date of the Unix time (seconds) is today's local date.
    static bool IsToday(std::int64_t time);
    // The local wall clock at a Unix time, with the zone's offset of that moment (summer time included).
    static LocalDateTime UnixToLocalTime(std::int64_t timeStamp);
    // Whole seconds from the Unix epoch to the local wall-clock time.
    static std::int64_t LocalTimeToUnix(const LocalDateTime& time);
    static framework::Language GetSystemLanguage() { return framework::SystemLanguage(); }
    // a > b and a is not approximately b.
    static bool IsGreater(float a, float b);
    // a × ⌊b × 1000⌋ / 1000, truncated: b counts to three decimals.
    static BigInteger MultiplyBig(const BigInteger& a, float b);
    // The version text with every "." removed, as an integer (1.10.2 gives 1102); 0 when that is no number.
    static int GetVersionCode(std::string_view version);
    static int GetVersionCode();
    // Appends "path:<path>,valueDic:<dic as JSON>\n\n" and a line end to "Doc/record.txt" two folders above
    // the data folder; a development aid. False when the file could not be written.
    static bool AppendDebugRecord(const std::string& path, const std::map<std::string, std::string>& dic);
    static std::string DebugRecordPath();

    // The graphic's colour with another alpha.
    static void SetAlpha(engine::ui::Graphic& img, float alpha);
    static void SetAnchoredX(engine::ui::RectTransform& rt, float x);
    // Replaces the z of the local rotation's quaternion (not an angle).
    static void SetLocalRotationZ(engine::Transform& transform, float z);
    // Shows the value cut to what the text box shows, its last three characters given to "…"; unchanged when
    // it fits. The box must have room for three characters.
    static void FitTextWithEllipsis(engine::ui::Text& textComponent, const std::string& value);
    // Lays out at once each rectangle from this one up whose size fitter fits its height to what it holds.
    static void RebuildLayoutUpward(engine::ui::RectTransform& rectTransform);
    // The child along a "/"-separated path of names, each step the first active child of that name; null
    // when a step finds none.
    static engine::Transform* FindActiveChildByPath(engine::Transform& parent, const std::string& path);
};

} // namespace Quindle
