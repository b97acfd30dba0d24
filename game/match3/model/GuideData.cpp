// Reading the guide table, every fault named by its place in the file.
#include "game/match3/model/GuideData.h"

#include "engine/formats/JsonParse.h"
#include "game/match3/model/CandyLevelReader.h"

namespace Pombrel::Game::Common
{

using nlohmann::json;

namespace
{
// Reads the guide table in two stages: the text is parsed to a JSON tree, then GuideReader walks
// the tree from table to guide to step. The first fault is thrown as a GuideFault from wherever it
// is found and turned into a LevelReadError in ReadGuideTable, so a caller gets the whole table or
// nothing. Apart from the list of guides itself, a key that is left out keeps a default, while one
// with a wrong value refuses the table.
struct GuideFault
{
    std::string path;
    std::string message;
};

// Holds no data of its own. The place in the file travels down as `path`, and each level adds its
// part: Table passes "guides[2]", Guide makes it "guides[2].steps[0]", and EnumList adds
// ".candyColors[1]". A new field reader has to do the same for its faults to name their place.
class GuideReader
{
public:
    std::vector<GuideData> Table(const json& root)
    {
        // The path is empty because the fault concerns the whole file.
        if (!root.is_object()) Fail("", "the guide table is not an object");
        const json* guides = Find(root, "guides");
        // The one key that must be there. An empty array passes and gives an empty table, which is
        // a success and not a fault.
        if (!guides || !guides->is_array()) Fail("guides", "is missing or not an array");
        std::vector<GuideData> out;
        for (std::size_t i = 0; i < guides->size(); ++i)
            out.push_back(Guide((*guides)[i], "guides[" + std::to_string(i) + "]"));
        return out;
    }

private:
    // Never returning is what lets callers use a value right after its check, and lets Enum end
    // without a return.
    [[noreturn]] static void Fail(const std::string& path, std::string message)
    {
        throw GuideFault{path, std::move(message)};
    }
    // Null means the key is absent. A key written as JSON null is present, so it reaches the type
    // check and is refused. The pointer leads into the parsed tree and holds only as long as that
    // does.
    static const json* Find(const json& object, const char* key)
    {
        const auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }
    static int Int(const json& object, const char* key, const std::string& path, int fallback = 0)
    {
        const json* v = Find(object, key);
        if (!v) return fallback;
        // A number written with a fraction is refused even when whole: 3 passes, 3.0 does not.
        if (!v->is_number_integer()) Fail(path + "." + key, "is not a whole number");
        // Read wide and checked before narrowing, so 5000000000 is refused as out of range and not
        // cut down to some other int.
        const auto n = v->get<long long>();
        if (n < -1000000 || n > 1000000) Fail(path + "." + key, "is out of range");
        return static_cast<int>(n);
    }
    static bool Bool(const json& object, const char* key, const std::string& path)
    {
        const json* v = Find(object, key);
        if (!v) return false;
        if (!v->is_boolean()) Fail(path + "." + key, "is not true or false");
        return v->get<bool>();
    }
    static float Float(const json& object, const char* key, const std::string& path)
    {
        const json* v = Find(object, key);
        if (!v) return 0;
        // The type test comes first, as reading a text as a double would throw the JSON library's
        // own exception. Whole numbers are accepted too.
        if (!v->is_number() || v->get<double>() < 0 || v->get<double>() > 3600)
            Fail(path + "." + key, "is not a number of seconds from 0 to 3600");
        return v->get<float>();
    }
    static std::string String(const json& object, const char* key, const std::string& path)
    {
        const json* v = Find(object, key);
        if (!v) return {};
        if (!v->is_string()) Fail(path + "." + key, "is not a text");
        return v->get<std::string>();
    }
    // Takes a value by its exact name or by its number. With six names in EnumNames, the numbers 0
    // to 5 pass and 6 is refused; the range is checked before the cast to `E`.
    template <typename E> static E Enum(const json& v, const std::string& path)
    {
        E out{};
        if (v.is_string() && TryParseEnumName(v.get<std::string>(), out)) return out;
        if (v.is_number_integer() && IsDefinedEnum<E>(v.get<long long>()))
            return static_cast<E>(v.get<int>());
        Fail(path, "names no known kind");
    }
    // Order and duplicates stay as written, and a missing list reads the same as an empty one. One
    // bad entry refuses the whole table.
    template <typename E>
    static std::vector<E> EnumList(const json& object, const char* key, const std::string& path)
    {
        std::vector<E> out;
        const json* v = Find(object, key);
        if (!v) return out;
        if (!v->is_array()) Fail(path + "." + key, "is not a list");
        for (std::size_t i = 0; i < v->size(); ++i)
            out.push_back(Enum<E>((*v)[i], path + "." + key + "[" + std::to_string(i) + "]"));
        return out;
    }
    static std::vector<int> IntList(const json& object, const char* key, const std::string& path)
    {
        std::vector<int> out;
        const json* v = Find(object, key);
        if (!v) return out;
        if (!v->is_array()) Fail(path + "." + key, "is not a list");
        for (std::size_t i = 0; i < v->size(); ++i)
        {
            const std::string at = path + "." + key + "[" + std::to_string(i) + "]";
            // No board is at hand here, so the bound is a fixed one: 0 to 10000 pass, whatever the
            // level's size.
            if (!(*v)[i].is_number_integer() || (*v)[i].get<long long>() < 0 ||
                (*v)[i].get<long long>() > 10000)
                Fail(at, "is not a board index");
            out.push_back((*v)[i].get<int>());
        }
        return out;
    }

    GuideStepData Step(const json& s, const std::string& path)
    {
        if (!s.is_object()) Fail(path, "is not an object");
        GuideStepData step;
        step.swapTileIndexA = Int(s, "swapTileIndexA", path);
        step.swapTileIndexB = Int(s, "swapTileIndexB", path);
        // Int lets negative numbers through, so the indices need this check of their own. The
        // fault names the step, since either index may be the cause.
        if (step.swapTileIndexA < 0 || step.swapTileIndexB < 0) Fail(path, "has a negative swap index");
        step.highlightTiles = IntList(s, "highlightTiles", path);
        step.elementTypes = EnumList<ElementType>(s, "elementTypes", path);
        step.coverTypes = EnumList<CoverType>(s, "coverTypes", path);
        step.collectableTypes = EnumList<CollectableType>(s, "collectableTypes", path);
        step.specialBlockTypes = EnumList<SpecialBlockType>(s, "specialBlockTypes", path);
        step.candyColors = EnumList<CandyColor>(s, "candyColors", path);
        step.collectCoinGoal = Bool(s, "collectCoinGoal", path);
        step.guideTemplate = String(s, "guideTemplate", path);
        step.showSkipBtn = Bool(s, "showSkipBtn", path);
        step.showContinueBtn = Bool(s, "showContinueBtn", path);
        step.autoClose = Bool(s, "autoClose", path);
        step.guideTips = String(s, "guideTips", path);
        step.guideTipsNum = String(s, "guideTipsNum", path);
        step.waitTime2Next = Float(s, "waitTime2Next", path);
        step.resetDialogPos = Bool(s, "resetDialogPos", path);
        if (const json* p = Find(s, "dialogPosition"))
        {
            // The size is tested before the elements are reached, so a shorter array is refused
            // without reading past its end.
            if (!p->is_array() || p->size() != 2 || !(*p)[0].is_number() || !(*p)[1].is_number())
                Fail(path + ".dialogPosition", "is not two numbers");
            step.dialogPosition = {(*p)[0].get<float>(), (*p)[1].get<float>()};
        }
        return step;
    }

    GuideData Guide(const json& g, const std::string& path)
    {
        if (!g.is_object()) Fail(path, "is not an object");
        GuideData guide;
        guide.id = Int(g, "id", path);
        if (const json* t = Find(g, "type")) guide.type = Enum<LevelType>(*t, path + ".type");
        if (const json* k = Find(g, "showItemGuide"))
        {
            // The position in this list is the enum value: "Switch" stands at 3 and becomes
            // ItemGuideKind::Switch. A new kind has to take the same place in both, and the loop's
            // count has to grow with it.
            static constexpr std::string_view kinds[] = {"NotGuide", "Lollipop",  "Bomb",
                                                         "Switch",   "ColorBomb", "MagicWand"};
            bool found = false;
            for (int i = 0; i < 6; ++i)
                if ((k->is_string() && k->get<std::string>() == kinds[i]) ||
                    (k->is_number_integer() && k->get<int>() == i))
                {
                    guide.showItemGuide = static_cast<ItemGuideKind>(i);
                    found = true;
                }
            if (!found) Fail(path + ".showItemGuide", "names no booster guide kind");
        }
        if (const json* steps = Find(g, "steps"))
        {
            if (!steps->is_array()) Fail(path + ".steps", "is not a list");
            for (std::size_t i = 0; i < steps->size(); ++i)
                guide.steps.push_back(Step((*steps)[i], path + ".steps[" + std::to_string(i) + "]"));
        }
        return guide;
    }
};
} // namespace

std::optional<std::vector<GuideData>> ReadGuideTable(std::string_view text, LevelReadError* error,
                                                     std::string_view fileName)
{
    engine::JsonFailure failure;
    const auto root = engine::ParseJson(text, failure);
    if (!root)
    {
        // `error` may be null; the empty result alone then tells of the failure. A syntax fault
        // has no path in the tree, so its line and column go into the message.
        if (error)
            *error = LevelReadError{std::string(fileName),
                                    {},
                                    "line " + std::to_string(failure.position.line) + ", column " +
                                        std::to_string(failure.position.column) + ": " + failure.reason};
        return std::nullopt;
    }
    // Only GuideFault is caught. The readers test a value's type before each `get`, so that a
    // wrong type arrives here as a GuideFault and not as the JSON library's exception.
    try
    {
        return GuideReader().Table(*root);
    }
    catch (const GuideFault& f)
    {
        if (error) *error = LevelReadError{std::string(fileName), f.path, f.message};
        return std::nullopt;
    }
}

CandyBoosterType BoosterOfGuide(ItemGuideKind kind)
{
    switch (kind)
    {
    case ItemGuideKind::Lollipop:
        return CandyBoosterType::Lollipop;
    case ItemGuideKind::Bomb:
        return CandyBoosterType::Bomb;
    case ItemGuideKind::Switch:
        return CandyBoosterType::Switch;
    case ItemGuideKind::ColorBomb:
        return CandyBoosterType::ColorBomb;
    // Takes in NotGuide as well as MagicWand, so the result alone does not tell whether the guide
    // teaches a booster.
    default:
        return CandyBoosterType::MagicWand;
    }
}

} // namespace Pombrel::Game::Common
