// Level file reading: JSON into the level records, with every fault reported by its JSON path.
#include "game/match3/model/CandyLevelReader.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/formats/JsonParse.h"
#include "game/match3/model/FileUtils.h"

namespace Pombrel::Game::Common
{

using nlohmann::json;

namespace
{

// Turns the JSON text of a level into a CandyLevel, or into one error that names the file, the
// place and the cause. Load fetches the text, ReadText parses it and lets a Reader build and check
// the level, and CheckPlayable then applies the stricter rules for play. Inside the Reader a fault
// is thrown as a ReadFailure, which carries the path that nested Scope objects have built up; the
// outer methods catch it and return null or false. Reading stops at the first fault, so no
// half-read level gets out.
constexpr std::string_view TileClassNames[] = {
    "Pombrel.Game.Common.CandyLevelTile",     "Pombrel.Game.Common.CandyTile",
    "Pombrel.Game.Common.SpecialCandyTile",   "Pombrel.Game.Common.SpecialBlockTile",
    "Pombrel.Game.Common.MovableBlockTile",   "Pombrel.Game.Common.CollectableTile",
    "Pombrel.Game.Common.DroppableBlockTile", "Pombrel.Game.Common.EmptyTile",
};
// The order is part of the code: ReadGoal casts a name's position to GoalClass, and GoalClassName
// indexes by the same number. The cell and multi-cell tables work alike with their own
// enumerations, so a new class must take the same position in table and enumeration.
constexpr std::string_view GoalClassNames[] = {
    "Pombrel.Game.Common.CollectCandyGoal",        "Pombrel.Game.Common.CollectObstacleGoal",
    "Pombrel.Game.Common.CollectElementGoal",      "Pombrel.Game.Common.CollectCoverGoal",
    "Pombrel.Game.Common.CollectSpecialBlockGoal", "Pombrel.Game.Common.CollectCollectableGoal",
    "Pombrel.Game.Common.DestroyAllCloudGoal",     "Pombrel.Game.Common.CollectMovableBlockGoal",
    "Pombrel.Game.Common.CollectCoinGoal",         "Pombrel.Game.Common.CollectExtraCoinGoal",
};
// Entry 0 is also the class of an object without a `$type`. Names are compared whole, so the
// entries without the namespace prefix match only when the file leaves it out too.
constexpr std::string_view MultiTileClassNames[] = {
    "Pombrel.Game.Common.MultiTileObject",
    "Pombrel.Game.Common.BushData",
    "Pombrel.Game.Common.CupboardData",
    "Pombrel.Game.Common.SafeBoxData",
    "GarlandData",
    "IcePillarData",
    "WineCoolerData",
};
constexpr std::string_view CurtainClassName = "Pombrel.Game.Common.CurtainData";
constexpr int MaxCollectableAmount = 99999;

// Thrown inside the reader only; ReadText turns it into a LevelReadError.
struct ReadFailure
{
    // Copied from the Reader when the fault is thrown, since the Scope destructors shorten the
    // Reader's own path while the exception unwinds.
    std::string path;
    std::string message;
};

// Wording for the `found ...` half of a message. The library keeps signed and unsigned integers as
// separate types, a difference of no use to a level's author, so both read as an integer.
std::string_view KindName(const json& v)
{
    switch (v.type())
    {
    case json::value_t::null:
        return "null";
    case json::value_t::object:
        return "an object";
    case json::value_t::array:
        return "an array";
    case json::value_t::string:
        return "a string";
    case json::value_t::boolean:
        return "a boolean";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
        return "an integer";
    case json::value_t::number_float:
        return "a number";
    default:
        return "an unreadable value";
    }
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Walks the JSON tree and builds the records. Its only state is the path of the value in hand, so
// a Reader can also check a finished level, as CheckPlayable does, and a fault then names the same
// keys the file uses.
class Reader
{
public:
    // Appends a path segment for the lifetime of the scope.
    class Scope
    {
    public:
        // Remembers the old length first, because the destructor cuts the path back to it. The dot
        // goes in only after an earlier segment: `goals[2]` plus `amount` gives `goals[2].amount`,
        // while `id` at the root stays `id`.
        Scope(Reader& r, std::string_view key) : m_r(r), m_size(r.m_path.size())
        {
            if (!r.m_path.empty()) r.m_path += '.';
            r.m_path += key;
        }
        // An index follows its list's name without a dot, so the cell at position 12, counted from
        // 0, reads `tiles[12]`.
        Scope(Reader& r, std::size_t index) : m_r(r), m_size(r.m_path.size())
        {
            r.m_path += '[';
            r.m_path += std::to_string(index);
            r.m_path += ']';
        }
        // Scopes must end in the reverse order of their creation, which nested blocks ensure: each
        // one cuts off everything added since it began. This also runs when an exception leaves
        // the block.
        ~Scope() { m_r.m_path.resize(m_size); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Reader& m_r;
        std::size_t m_size;
    };

    // The path is taken as it stands, so callers open a Scope for the faulty key before they call
    // this. It does not return, which is why the converters below need no return after it.
    [[noreturn]] void Fail(std::string message) const { throw ReadFailure{m_path, std::move(message)}; }

    [[noreturn]] void FailKind(const json& v, std::string_view expected) const
    {
        Fail("expected " + std::string(expected) + ", found " + std::string(KindName(v)));
    }

    // A present, non-null member, or nothing.
    static const json* Member(const json& obj, std::string_view key)
    {
        // A key that holds null is found like any other. List reads that as an empty list, while
        // the number, boolean and enumeration readers refuse it, so `"limit": null` is a fault but
        // a missing `limit` keeps its default.
        const auto it = obj.find(key);
        return it == obj.end() ? nullptr : &*it;
    }

    // Accepts a whole number in either spelling, 5 or 5.0, if it fits an int; 5.5 and 3000000000
    // are faults.
    int AsInt(const json& v) const
    {
        if (v.is_number_integer() || v.is_number_unsigned())
        {
            // The parser stores a non-negative integer as unsigned, so it is read and compared in
            // that type; read as signed, a huge value could turn negative and slip past the upper
            // limit.
            if (v.is_number_unsigned())
            {
                const auto u = v.get<std::uint64_t>();
                if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                    Fail("integer out of range");
                return static_cast<int>(u);
            }
            const auto i = v.get<std::int64_t>();
            if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
                Fail("integer out of range");
            return static_cast<int>(i);
        }
        if (v.is_number_float())
        {
            const double d = v.get<double>();
            // The range is tested before the cast, since casting a double that an int cannot hold
            // is undefined. Equality with its floor is what admits 5.0 and rejects 5.5.
            if (std::isfinite(d) && std::floor(d) == d && d >= std::numeric_limits<int>::min() &&
                d <= std::numeric_limits<int>::max())
                return static_cast<int>(d);
            Fail("expected an integer, found " + v.dump());
        }
        FailKind(v, "an integer");
    }

    float AsFloat(const json& v) const
    {
        if (!v.is_number()) FailKind(v, "a number");
        const double d = v.get<double>();
        if (!std::isfinite(d)) Fail("number out of range");
        return static_cast<float>(d);
    }

    bool AsBool(const json& v) const
    {
        if (v.is_boolean()) return v.get<bool>();
        FailKind(v, "true or false");
    }

    // A name, a comma-separated list of names combined bit by bit, or the value's number.
    template <typename E> E AsEnum(const json& v, std::string_view enumName) const
    {
        long long value = 0;
        if (v.is_string())
        {
            const std::string& text = v.get_ref<const std::string&>();
            std::string_view rest = text;
            for (;;)
            {
                const std::size_t comma = rest.find(',');
                const std::string_view name = Trim(rest.substr(0, comma));
                E parsed{};
                if (!TryParseEnumName(name, parsed))
                    Fail(std::string(enumName) + " has no value named '" + std::string(name) + "'");
                // Names are joined by OR: two names worth 1 and 2 give 3. A single name passes
                // through unchanged.
                value |= static_cast<long long>(parsed);
                if (comma == std::string_view::npos) break;
                rest = rest.substr(comma + 1);
            }
            // Each name exists by itself, yet their combination may not, so the result is checked
            // as a whole: if an enumeration had only the values 0 to 4, names worth 3 and 4 would
            // give 7 and be refused.
            if (!IsDefinedEnum<E>(value))
                Fail("'" + text + "' combines to " + std::to_string(value) + ", which " +
                     std::string(enumName) + " does not have");
            return static_cast<E>(value);
        }
        if (v.is_number_integer() || v.is_number_unsigned())
        {
            // Values of 2^63 and above would not survive the conversion to long long below, so
            // large unsigned numbers are turned away first. The message takes the number from
            // dump, which needs no conversion.
            if (v.is_number_unsigned() && v.get<std::uint64_t>() > (1ull << 40))
                Fail(std::string(enumName) + " has no value " + v.dump());
            value = v.is_number_unsigned() ? static_cast<long long>(v.get<std::uint64_t>())
                                           : v.get<std::int64_t>();
            if (!IsDefinedEnum<E>(value))
                Fail(std::string(enumName) + " has no value " + std::to_string(value));
            return static_cast<E>(value);
        }
        FailKind(v, "a " + std::string(enumName) + " name or number");
    }

    // Common path of the single-value readers: a missing key leaves `out` at the default its
    // record was built with, and a present one is converted under a Scope, so that a fault names
    // the key. `out` is assigned only if the conversion succeeds.
    template <typename T, typename F> void Field(const json& obj, std::string_view key, T& out, F&& convert)
    {
        const json* v = Member(obj, key);
        if (!v) return;
        Scope s(*this, key);
        out = convert(*v);
    }

    void Int(const json& obj, std::string_view key, int& out)
    {
        Field(obj, key, out, [&](const json& v) { return AsInt(v); });
    }
    void Bool(const json& obj, std::string_view key, bool& out)
    {
        Field(obj, key, out, [&](const json& v) { return AsBool(v); });
    }
    template <typename E> void Enum(const json& obj, std::string_view key, E& out, std::string_view enumName)
    {
        Field(obj, key, out, [&](const json& v) { return AsEnum<E>(v, enumName); });
    }

    // A list field; null reads as an empty list.
    template <typename T, typename F>
    void List(const json& obj, std::string_view key, std::vector<T>& out, F&& convert)
    {
        // A missing key keeps the list as it was, whereas a present one replaces it whole, hence
        // the clear before the null test.
        const json* v = Member(obj, key);
        if (!v) return;
        Scope s(*this, key);
        out.clear();
        if (v->is_null()) return;
        if (!v->is_array()) FailKind(*v, "a list");
        out.reserve(v->size());
        for (std::size_t i = 0; i < v->size(); ++i)
        {
            // Opened anew for each element, so a fault in the third goal reads `goals[2]`. The
            // element's reader may open further scopes inside it.
            Scope item(*this, i);
            out.push_back(convert((*v)[i]));
        }
    }

    // The result views the string inside the JSON value and is valid only while that value lives;
    // ReadText keeps the parsed tree until ReadLevel returns. A missing tag gives an empty view,
    // and the caller decides whether there is a default class.
    std::string_view TypeTag(const json& obj)
    {
        const json* t = Member(obj, "$type");
        if (!t) return {};
        Scope s(*this, "$type");
        if (!t->is_string()) FailKind(*t, "a class name");
        return t->get_ref<const std::string&>();
    }

    // Called before members are looked up: find on a value that is no object just finds nothing,
    // so a cell written as `5` would otherwise pass as a cell with defaults throughout.
    void RequireObject(const json& v) const
    {
        if (!v.is_object()) FailKind(v, "an object");
    }

    // Reads the members common to all cell classes. A missing key leaves the record's own default;
    // whether a teleport's index fits the board is left to Check, which runs once the size is
    // known.
    void ReadTileBase(const json& o, CandyLevelTile& t)
    {
        Enum(o, "elementType", t.elementType, "ElementType");
        Enum(o, "coverType", t.coverType, "CoverType");
        Enum(o, "topCoverType", t.topCoverType, "TopCoverType");
        Enum(o, "teleportType", t.teleportType, "TeleportType");
        Int(o, "teleportIndex", t.teleportIndex);
        Int(o, "teleport2Index", t.teleport2Index);
        Bool(o, "isCollector", t.isCollector);
        Bool(o, "isGenerator", t.isGenerator);
        List(o, "availableGeneratorTypes", t.availableGeneratorTypes,
             [&](const json& v) { return AsEnum<GeneratorType>(v, "GeneratorType"); });
        List(o, "availableGeneratorTypesWeighting", t.availableGeneratorTypesWeighting,
             [&](const json& v) { return AsFloat(v); });
        List(o, "availableGeneratorTypesWeightingSpecial", t.availableGeneratorTypesWeightingSpecial,
             [&](const json& v) { return AsBool(v); });
        Bool(o, "topBorder", t.topBorder);
        Bool(o, "bottomBorder", t.bottomBorder);
        Bool(o, "leftBorder", t.leftBorder);
        Bool(o, "rightBorder", t.rightBorder);
        Bool(o, "coverBreaking", t.coverBreaking);
    }

    // Chooses the class by the tag, reads that class's own members, then the shared ones. Null is
    // a legal cell and becomes an empty entry, so it must be let through before the object test.
    std::unique_ptr<CandyLevelTile> ReadTile(const json& o)
    {
        if (o.is_null()) return nullptr;
        RequireObject(o);
        const std::string_view tag = TypeTag(o);
        // Without a tag the cell takes class 0, the plain CandyLevelTile. With a tag the number
        // starts again at -1, so that an unmatched name shows.
        int cls = 0;
        if (!tag.empty())
        {
            cls = -1;
            for (int i = 0; i < static_cast<int>(std::size(TileClassNames)); ++i)
                if (TileClassNames[i] == tag) cls = i;
            if (cls < 0)
            {
                Scope s(*this, "$type");
                Fail("'" + std::string(tag) + "' is not a level cell class");
            }
        }
        std::unique_ptr<CandyLevelTile> tile;
        switch (static_cast<LevelTileClass>(cls))
        {
        case LevelTileClass::Base:
            tile = std::make_unique<CandyLevelTile>();
            break;
        case LevelTileClass::Candy:
        {
            // Filled before the move, because `type` belongs to the derived class and `tile` only
            // knows the base. The same `type` key is read against a different enumeration from
            // class to class.
            auto t = std::make_unique<CandyTile>();
            Enum(o, "type", t->type, "CandyType");
            tile = std::move(t);
            break;
        }
        case LevelTileClass::SpecialCandy:
        {
            auto t = std::make_unique<SpecialCandyTile>();
            Enum(o, "type", t->type, "SpecialCandyType");
            tile = std::move(t);
            break;
        }
        case LevelTileClass::SpecialBlock:
        {
            auto t = std::make_unique<SpecialBlockTile>();
            Enum(o, "type", t->type, "SpecialBlockType");
            Enum(o, "candyColor", t->candyColor, "CandyColor");
            Int(o, "ShoeBoxCountMin", t->ShoeBoxCountMin);
            Int(o, "ShoeBoxCountMax", t->ShoeBoxCountMax);
            Int(o, "CloudCreaterDirection", t->CloudCreaterDirection);
            Int(o, "MusicalNoteNum", t->MusicalNoteNum);
            Enum(o, "generatorPerfumeType", t->generatorPerfumeType, "GeneratorPerfumeType");
            tile = std::move(t);
            break;
        }
        case LevelTileClass::MovableBlock:
        {
            auto t = std::make_unique<MovableBlockTile>();
            Enum(o, "type", t->type, "MovableBlockType");
            tile = std::move(t);
            break;
        }
        case LevelTileClass::Collectable:
        {
            auto t = std::make_unique<CollectableTile>();
            Enum(o, "type", t->type, "CollectableType");
            tile = std::move(t);
            break;
        }
        case LevelTileClass::DroppableBlock:
        {
            auto t = std::make_unique<DroppableBlockTile>();
            Enum(o, "type", t->type, "DroppableBlockType");
            tile = std::move(t);
            break;
        }
        case LevelTileClass::Empty:
        {
            auto t = std::make_unique<EmptyTile>();
            Enum(o, "vineType", t->vineType, "VineType");
            Enum(o, "monsterType", t->monsterType, "MonsterType");
            tile = std::move(t);
            break;
        }
        }
        // Runs once for every class, after the switch; `tile` is set by then, as each position in
        // the name table has its case.
        ReadTileBase(o, *tile);
        return tile;
    }

    // Unlike a cell or a blocker, a goal has no default class, so the tag is required. Null is
    // refused too, which lets Check use the goals without testing the pointers.
    std::unique_ptr<CandyGoal> ReadGoal(const json& o)
    {
        RequireObject(o);
        const std::string_view tag = TypeTag(o);
        if (tag.empty()) Fail("a goal needs a \"$type\"");
        int cls = -1;
        for (int i = 0; i < static_cast<int>(std::size(GoalClassNames)); ++i)
            if (GoalClassNames[i] == tag) cls = i;
        if (cls < 0)
        {
            Scope s(*this, "$type");
            Fail("'" + std::string(tag) + "' is not a goal class");
        }
        // A counted goal whose `amount` is missing keeps 0, which its tally reaches at once.
        // Negative targets are refused not here but in CheckPlayable.
        switch (static_cast<GoalClass>(cls))
        {
        case GoalClass::CollectCandy:
        {
            auto g = std::make_unique<CollectCandyGoal>();
            Enum(o, "candyType", g->candyType, "CandyColor");
            Int(o, "amount", g->amount);
            return g;
        }
        case GoalClass::CollectObstacle:
        {
            auto g = std::make_unique<CollectObstacleGoal>();
            Enum(o, "obstacleType", g->obstacleType, "ObstacleType");
            Int(o, "amount", g->amount);
            return g;
        }
        case GoalClass::CollectElement:
        {
            auto g = std::make_unique<CollectElementGoal>();
            Enum(o, "elementType", g->elementType, "ElementType");
            Int(o, "amount", g->amount);
            return g;
        }
        case GoalClass::CollectCover:
        {
            auto g = std::make_unique<CollectCoverGoal>();
            Enum(o, "coverType", g->coverType, "CoverType");
            Int(o, "amount", g->amount);
            return g;
        }
        case GoalClass::CollectSpecialBlock:
        {
            auto g = std::make_unique<CollectSpecialBlockGoal>();
            Enum(o, "specialBlockType", g->specialBlockType, "SpecialBlockType");
            Int(o, "amount", g->amount);
            return g;
        }
        case GoalClass::CollectCollectable:
        {
            auto g = std::make_unique<CollectCollectableGoal>();
            Enum(o, "collectableType", g->collectableType, "CollectableType");
            Int(o, "amount", g->amount);
            return g;
        }
        case GoalClass::DestroyAllCloud:
        {
            auto g = std::make_unique<DestroyAllCloudGoal>();
            Bool(o, "completed", g->completed);
            return g;
        }
        case GoalClass::CollectMovableBlock:
        {
            auto g = std::make_unique<CollectMovableBlockGoal>();
            Enum(o, "blockType", g->blockType, "MovableBlockType");
            Int(o, "amount", g->amount);
            return g;
        }
        case GoalClass::CollectCoin:
            return std::make_unique<CollectCoinGoal>();
        case GoalClass::CollectExtraCoin:
            return std::make_unique<CollectExtraCoinGoal>();
        }
        Fail("unreadable goal");
    }

    // Same scheme as ReadTile, with MultiTileObject as the class when there is no tag, but null is
    // a fault: Check follows these pointers untested.
    std::unique_ptr<MultiTileObject> ReadMultiTile(const json& o)
    {
        RequireObject(o);
        const std::string_view tag = TypeTag(o);
        int cls = 0;
        if (!tag.empty())
        {
            cls = -1;
            for (int i = 0; i < static_cast<int>(std::size(MultiTileClassNames)); ++i)
                if (MultiTileClassNames[i] == tag) cls = i;
            if (cls < 0)
            {
                Scope s(*this, "$type");
                Fail("'" + std::string(tag) + "' is not a multi-cell blocker class");
            }
        }
        std::unique_ptr<MultiTileObject> m;
        switch (static_cast<MultiTileClass>(cls))
        {
        case MultiTileClass::Base:
            m = std::make_unique<MultiTileObject>();
            break;
        case MultiTileClass::Bush:
            m = std::make_unique<BushData>();
            break;
        case MultiTileClass::Cupboard:
        {
            auto d = std::make_unique<CupboardData>();
            Int(o, "plateNum", d->plateNum);
            m = std::move(d);
            break;
        }
        case MultiTileClass::SafeBox:
        {
            auto d = std::make_unique<SafeBoxData>();
            Int(o, "safeLayer", d->safeLayer);
            m = std::move(d);
            break;
        }
        case MultiTileClass::Garland:
        {
            auto d = std::make_unique<GarlandData>();
            Int(o, "Direction", d->Direction);
            Int(o, "IconIndex", d->IconIndex);
            m = std::move(d);
            break;
        }
        case MultiTileClass::IcePillar:
        {
            auto d = std::make_unique<IcePillarData>();
            Int(o, "Direction", d->Direction);
            Int(o, "IconIndex", d->IconIndex);
            m = std::move(d);
            break;
        }
        case MultiTileClass::WineCooler:
        {
            auto d = std::make_unique<WineCoolerData>();
            List(o, "colors", d->colors, [&](const json& v) { return AsEnum<CandyColor>(v, "CandyColor"); });
            m = std::move(d);
            break;
        }
        }
        // The cells covered and the layer belong to the base class, so they are read once for all
        // kinds. The indices are only taken as integers here; whether they lie on the board is
        // settled in Check.
        List(o, "tiles", m->tiles, [&](const json& v) { return AsInt(v); });
        Enum(o, "layer", m->layer, "Layer");
        return m;
    }

    CurtainData ReadCurtain(const json& o)
    {
        RequireObject(o);
        const std::string_view tag = TypeTag(o);
        if (!tag.empty() && tag != CurtainClassName)
        {
            Scope s(*this, "$type");
            Fail("'" + std::string(tag) + "' is not " + std::string(CurtainClassName));
        }
        CurtainData c;
        Enum(o, "curtainColor", c.curtainColor, "CandyColor");
        Int(o, "curtainCollectCount", c.curtainCollectCount);
        Int(o, "curtainLevel", c.curtainLevel);
        List(o, "curtainIndex", c.curtainIndex, [&](const json& v) { return AsInt(v); });
        Int(o, "width", c.width);
        Int(o, "height", c.height);
        return c;
    }

    // Reads all keys first and calls Check last, since its tests compare members with each other
    // and the file may list the keys in any order.
    std::unique_ptr<CandyLevel> ReadLevel(const json& root)
    {
        RequireObject(root);
        const std::string_view tag = TypeTag(root);
        if (!tag.empty() && tag != CandyLevelReader::LevelClassName)
        {
            Scope s(*this, "$type");
            Fail("'" + std::string(tag) + "' is not " + std::string(CandyLevelReader::LevelClassName));
        }
        // A key the level does not have is a typo or a file of another kind: guessing would play another
        // level than the author wrote.
        static constexpr std::string_view known[] = {"$type",
                                                     "id",
                                                     "width",
                                                     "height",
                                                     "guideID",
                                                     "tiles",
                                                     "curtainDatas",
                                                     "bigObjects",
                                                     "levelType",
                                                     "limitType",
                                                     "limit",
                                                     "goals",
                                                     "availableColors",
                                                     "availableColorsWeighting",
                                                     "collectableChance",
                                                     "globalGenerateCollectable",
                                                     "awardSpecialCandies",
                                                     "awardedSpecialCandyType"};
        // Only the level's own keys are held to the list; unknown keys inside cells, goals,
        // blockers and curtains are passed over. A new level member must be added to `known` as
        // well as read below, or files that use it are refused.
        for (const auto& [key, value] : root.items())
            if (std::find(std::begin(known), std::end(known), key) == std::end(known))
            {
                Scope s(*this, key);
                Fail("is not a key of a level");
            }
        auto level = std::make_unique<CandyLevel>();
        Int(root, "id", level->id);
        if (level->id < 0)
        {
            Scope s(*this, "id");
            Fail("a level's number is 0 or more, found " + std::to_string(level->id));
        }
        Int(root, "width", level->width);
        Int(root, "height", level->height);
        Int(root, "guideID", level->guideID);
        List(root, "tiles", level->tiles, [&](const json& v) { return ReadTile(v); });
        List(root, "curtainDatas", level->curtainDatas, [&](const json& v) { return ReadCurtain(v); });
        List(root, "bigObjects", level->bigObjects, [&](const json& v) { return ReadMultiTile(v); });
        Enum(root, "levelType", level->levelType, "LevelType");
        Enum(root, "limitType", level->limitType, "LimitType");
        Int(root, "limit", level->limit);
        List(root, "goals", level->goals, [&](const json& v) { return ReadGoal(v); });
        List(root, "availableColors", level->availableColors,
             [&](const json& v) { return AsEnum<CandyColor>(v, "CandyColor"); });
        List(root, "availableColorsWeighting", level->availableColorsWeighting,
             [&](const json& v) { return AsFloat(v); });
        Int(root, "collectableChance", level->collectableChance);
        Bool(root, "globalGenerateCollectable", level->globalGenerateCollectable);
        Bool(root, "awardSpecialCandies", level->awardSpecialCandies);
        Enum(root, "awardedSpecialCandyType", level->awardedSpecialCandyType, "AwardedSpecialCandyType");
        Check(root, *level);
        return level;
    }

    // Faults that the board would otherwise trip over: a cell list of the wrong size and cell
    // indices off the board.
    void Check(const json& root, const CandyLevel& level)
    {
        // Catches missing sizes as well, as both default to 0. If both are too small the path
        // names `width`, while the message gives the two numbers. The tests below rely on a
        // positive cell count.
        if (level.width < 1 || level.height < 1)
        {
            Scope s(*this, level.width < 1 ? "width" : "height");
            Fail("the board needs at least one column and one row, found " + std::to_string(level.width) +
                 " x " + std::to_string(level.height));
        }
        // Widened before multiplying: 100000 x 100000 is 10000000000, beyond a 32-bit int, so the
        // product could not be compared with the list's length.
        const long long cells = static_cast<long long>(level.width) * level.height;
        if (static_cast<long long>(level.tiles.size()) != cells)
        {
            Scope s(*this, "tiles");
            if (!Member(root, "tiles"))
                Fail("missing; a " + std::to_string(level.width) + " x " + std::to_string(level.height) +
                     " board needs " + std::to_string(cells) + " cells");
            Fail("holds " + std::to_string(level.tiles.size()) + " cells; a " + std::to_string(level.width) +
                 " x " + std::to_string(level.height) + " board needs " + std::to_string(cells));
        }
        // Opens no Scope itself, so the caller must have the path at the index under test. A 9 x 9
        // board has 81 cells and takes the indices 0 to 80.
        auto checkIndex = [&](int index)
        {
            if (index < 0 || index >= cells)
                Fail("cell index " + std::to_string(index) + " is off the board (cells 0 to " +
                     std::to_string(cells - 1) + ")");
        };
        {
            Scope list(*this, "tiles");
            for (std::size_t i = 0; i < level.tiles.size(); ++i)
            {
                const CandyLevelTile* t = level.tiles[i].get();
                if (!t || t->teleportType == TeleportType::None) continue;
                Scope item(*this, i);
                {
                    Scope f(*this, "teleportIndex");
                    checkIndex(t->teleportIndex);
                }
                if (t->teleportType == TeleportType::TeleportFromAndTo)
                {
                    Scope f(*this, "teleport2Index");
                    checkIndex(t->teleport2Index);
                }
            }
        }
        {
            Scope list(*this, "bigObjects");
            for (std::size_t i = 0; i < level.bigObjects.size(); ++i)
            {
                Scope item(*this, i);
                Scope f(*this, "tiles");
                for (std::size_t j = 0; j < level.bigObjects[i]->tiles.size(); ++j)
                {
                    Scope cell(*this, j);
                    checkIndex(level.bigObjects[i]->tiles[j]);
                }
            }
        }
        {
            // Collectable goals become one board entry per unit, so an absurd target would
            // exhaust memory before play could begin.
            Scope list(*this, "goals");
            for (std::size_t i = 0; i < level.goals.size(); ++i)
            {
                const CandyGoal* goal = level.goals[i].get();
                if (goal->Class() != GoalClass::CollectCollectable) continue;
                const int amount = static_cast<const CollectCollectableGoal*>(goal)->amount;
                if (amount > MaxCollectableAmount)
                {
                    Scope item(*this, i);
                    Scope f(*this, "amount");
                    Fail(std::to_string(amount) + " collectables cannot be placed (at most " +
                         std::to_string(MaxCollectableAmount) + ")");
                }
            }
        }
        {
            Scope list(*this, "curtainDatas");
            for (std::size_t i = 0; i < level.curtainDatas.size(); ++i)
            {
                Scope item(*this, i);
                Scope f(*this, "curtainIndex");
                for (std::size_t j = 0; j < level.curtainDatas[i].curtainIndex.size(); ++j)
                {
                    Scope cell(*this, j);
                    checkIndex(level.curtainDatas[i].curtainIndex[j]);
                }
            }
        }
    }

    // What a level needs to be played to an end: a board of the sizes the screen lays out, moves or
    // seconds to play, goals that can be met, and colours and weights a refill can draw from. A level
    // that fails here would run with no board, cascade for ever or never end.
    void CheckPlayable(const CandyLevel& level)
    {
        const auto side = [&](const char* name, int value, int most)
        {
            if (value >= CandyLevelReader::MinBoardSide && value <= most) return;
            Scope s(*this, name);
            Fail(std::to_string(value) + " is outside the board sizes the game lays out (" +
                 std::to_string(CandyLevelReader::MinBoardSide) + " to " + std::to_string(most) + ")");
        };
        side("width", level.width, CandyLevelReader::MaxBoardColumns);
        side("height", level.height, CandyLevelReader::MaxBoardRows);
        // `limit` counts moves or seconds depending on limitType, and the message follows it. A
        // missing limit is 0 and fails here.
        if (level.limit < 1)
        {
            Scope s(*this, "limit");
            Fail(std::to_string(level.limit) + (level.limitType == LimitType::Time ? " seconds" : " moves") +
                 " leave nothing to play; at least 1 is needed");
        }
        if (level.collectableChance < 0 || level.collectableChance > 100)
        {
            Scope s(*this, "collectableChance");
            Fail(std::to_string(level.collectableChance) + " is not a percentage (0 to 100)");
        }
        // Once this returns, the weights are either absent or one for each colour, with none
        // negative, so the colour count below rests on a list that fits.
        CheckWeights("availableColorsWeighting", level.availableColorsWeighting, level.availableColors.size(),
                     "colours");
        {
            Scope s(*this, "availableColors");
            // Counts distinct colours that have a chance: four listed colours of which two are
            // weighted 0 count as two.
            const std::vector<CandyColor> colours = DrawnColours(level);
            // Refills fill a column from the top, where nothing rules a colour out yet: from two colours
            // nearly every refill lines up three again, and the board never comes to rest.
            if (colours.size() < CandyLevelReader::MinColours)
                Fail(std::to_string(colours.size()) + " colour(s) that a refill can draw: with fewer than " +
                     std::to_string(CandyLevelReader::MinColours) + " the board matches for ever");
        }
        {
            Scope list(*this, "goals");
            if (level.goals.empty()) Fail("a level needs at least one goal, or it can never be won");
            for (std::size_t i = 0; i < level.goals.size(); ++i)
            {
                int amount = 0;
                if (!GoalAmount(level.goals[i].get(), amount)) continue;
                Scope item(*this, i);
                // A target of 0 is allowed, and such a goal is met from the start. The position's
                // Scope is opened before this test so that CheckCandyGoal can report
                // `goals[2].candyType` as well.
                if (amount < 0 || amount > CandyLevelReader::MaxGoalAmount)
                {
                    Scope f(*this, "amount");
                    Fail(amount < 0 ? std::to_string(amount) + " is below 0"
                                    : std::to_string(amount) + " is more than a level may ask for (at most " +
                                          std::to_string(CandyLevelReader::MaxGoalAmount) + ")");
                }
                if (level.goals[i]->Class() == GoalClass::CollectCandy)
                    CheckCandyGoal(level, *static_cast<const CollectCandyGoal*>(level.goals[i].get()));
            }
        }
        Scope list(*this, "tiles");
        for (std::size_t i = 0; i < level.tiles.size(); ++i)
        {
            const CandyLevelTile* t = level.tiles[i].get();
            if (!t || !t->isGenerator) continue;
            Scope item(*this, i);
            CheckWeights("availableGeneratorTypesWeighting", t->availableGeneratorTypesWeighting,
                         t->availableGeneratorTypes.size(), "generator types");
        }
    }

private:
    // A weight list may be empty (even chances), but never all zero or hold a negative or unreadable weight,
    // and it holds one weight for each of its `count` entries: a list of another length would be dropped
    // for even chances, and the level would not play as it was written.
    void CheckWeights(const char* name, const std::vector<float>& weights, std::size_t count,
                      const char* what)
    {
        if (weights.empty()) return;
        Scope s(*this, name);
        if (weights.size() != count)
            Fail(std::to_string(weights.size()) + " weights for " + std::to_string(count) + " " + what +
                 ": one weight each, in their order");
        bool any = false;
        for (std::size_t i = 0; i < weights.size(); ++i)
        {
            // isfinite also turns away NaN, which the comparison with 0 would let through, as
            // ordering comparisons with NaN are false.
            if (!std::isfinite(weights[i]) || weights[i] < 0)
            {
                Scope item(*this, i);
                Fail(std::to_string(weights[i]) + " is not a weight (0 or more)");
            }
            any = any || weights[i] > 0;
        }
        if (!any) Fail("every weight is 0, so nothing can ever be drawn");
    }

    // The distinct colours a refill draws: the level's colours, those weighted 0 left out.
    static std::vector<CandyColor> DrawnColours(const CandyLevel& level)
    {
        std::vector<CandyColor> colours;
        const std::vector<float>& weights = level.availableColorsWeighting;
        // The lengths are compared first, so an absent weight list keeps all colours and
        // weights[i] is not read past its end. Weights belong to the entry, not the colour: a
        // colour listed twice with weights 0 and 3 stays.
        for (std::size_t i = 0; i < level.availableColors.size(); ++i)
            if (weights.size() != level.availableColors.size() || weights[i] > 0)
                colours.push_back(level.availableColors[i]);
        // unique drops only equal neighbours, so the sort has to come first: Red, Blue, Red would
        // otherwise count as three.
        std::sort(colours.begin(), colours.end());
        colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
        return colours;
    }

    // A goal of candies of a colour that no refill and no generator makes can only be met by the candies of
    // that colour the board starts with.
    void CheckCandyGoal(const CandyLevel& level, const CollectCandyGoal& goal)
    {
        const std::vector<CandyColor> drawn = DrawnColours(level);
        if (std::find(drawn.begin(), drawn.end(), goal.candyType) != drawn.end()) return;
        // Compared as a number from here on, because candies, special candies and generator types
        // are separate enumerations whose numbers are each mapped back to a colour's.
        const int colour = static_cast<int>(goal.candyType);
        int onBoard = 0;
        for (const auto& tile : level.tiles)
        {
            if (!tile) continue;
            // One generator able to make the colour settles the question, whatever the amount
            // asked for; hence the return from the whole method.
            if (tile->isGenerator)
                for (std::size_t k = 0; k < tile->availableGeneratorTypes.size(); ++k)
                {
                    // Plain, striped and wrapped candies of one colour, in blocks of six from Blue.
                    const int type = static_cast<int>(tile->availableGeneratorTypes[k]);
                    // The offset from the first type, modulo the number of colours, is the colour:
                    // with six colours, offset 7 gives 1, the same as offset 1 in the block
                    // before.
                    const int first = static_cast<int>(GeneratorType::Blue);
                    const int last = static_cast<int>(GeneratorType::YellowWrapped);
                    const auto& w = tile->availableGeneratorTypesWeighting;
                    // The order of the two weight tests matters: this runs before CheckPlayable
                    // has checked the generators' weights, so w[k] may be read only once the
                    // lengths agree. An absent list leaves each type with a chance.
                    if (type >= first && type <= last && (type - first) % CandyColorCount == colour &&
                        (w.size() != tile->availableGeneratorTypes.size() || w[k] > 0))
                        return;
                }
            if (tile->Class() == LevelTileClass::Candy &&
                static_cast<int>(static_cast<const CandyTile*>(tile.get())->type) == colour)
                ++onBoard;
            if (tile->Class() == LevelTileClass::SpecialCandy)
            {
                const int type = static_cast<int>(static_cast<const SpecialCandyTile*>(tile.get())->type);
                // Only the first three blocks of special candies are counted: with six colours
                // these are the numbers 0 to 17, where 13 gives 13 % 6 = 1.
                if (type < 3 * CandyColorCount && type % CandyColorCount == colour) ++onBoard;
            }
        }
        if (onBoard >= goal.amount) return;
        Scope f(*this, "candyType");
        Fail(std::string(EnumName(goal.candyType)) +
             " is not a colour the refills or generators draw, and the board " + "starts with " +
             std::to_string(onBoard) + " of the " + std::to_string(goal.amount) + " asked for");
    }

    // The target of a counted goal; false for the goals without one (clouds, coins).
    static bool GoalAmount(const CandyGoal* goal, int& amount)
    {
        if (!goal) return false;
        // `amount` is declared in the CountedGoal template, not in CandyGoal, so each class needs
        // its own cast. A new counted goal must get a case here, or its target goes unchecked.
        switch (goal->Class())
        {
        case GoalClass::CollectCandy:
            amount = static_cast<const CollectCandyGoal*>(goal)->amount;
            return true;
        case GoalClass::CollectObstacle:
            amount = static_cast<const CollectObstacleGoal*>(goal)->amount;
            return true;
        case GoalClass::CollectElement:
            amount = static_cast<const CollectElementGoal*>(goal)->amount;
            return true;
        case GoalClass::CollectCover:
            amount = static_cast<const CollectCoverGoal*>(goal)->amount;
            return true;
        case GoalClass::CollectSpecialBlock:
            amount = static_cast<const CollectSpecialBlockGoal*>(goal)->amount;
            return true;
        case GoalClass::CollectCollectable:
            amount = static_cast<const CollectCollectableGoal*>(goal)->amount;
            return true;
        case GoalClass::CollectMovableBlock:
            amount = static_cast<const CollectMovableBlockGoal*>(goal)->amount;
            return true;
        default:
            return false;
        }
    }

    // Empty at the root. Only Scope changes it, and once a scope has closed it is as long as
    // before.
    std::string m_path;
};

} // namespace

// Builds `file: path: message`, with `level` for the file when no name was given. The path is left
// out when the fault concerns the whole text, such as broken JSON.
std::string LevelReadError::ToString() const
{
    std::string out = file.empty() ? std::string("level") : file;
    if (!path.empty()) out += ": " + path;
    out += ": " + message;
    return out;
}

// The reverse of the search in ReadTile. The value indexes the table directly, so it must be one
// of the LevelTileClass values the table covers.
std::string_view CandyLevelReader::TileClassName(LevelTileClass c)
{
    return TileClassNames[static_cast<int>(c)];
}

std::string_view CandyLevelReader::GoalClassName(GoalClass c)
{
    return GoalClassNames[static_cast<int>(c)];
}

std::string_view CandyLevelReader::MultiTileClassName(MultiTileClass c)
{
    return MultiTileClassNames[static_cast<int>(c)];
}

// Parses the text and applies Check, but not CheckPlayable, so a level that is well formed yet
// cannot be played is returned. A fault comes back as null plus, if the caller passed one, a
// filled `error`; no ReadFailure leaves this method.
std::unique_ptr<CandyLevel> CandyLevelReader::ReadText(std::string_view text, LevelReadError* error,
                                                       std::string_view fileName)
{
    auto fail = [&](std::string path, std::string message) -> std::unique_ptr<CandyLevel>
    {
        if (error) *error = LevelReadError{std::string(fileName), std::move(path), std::move(message)};
        return nullptr;
    };
    engine::JsonFailure failure;
    const std::optional<json> parsed = engine::ParseJson(text, failure);
    if (!parsed) return fail({}, engine::Describe(failure));
    const json& root = *parsed;
    try
    {
        Reader reader;
        return reader.ReadLevel(root);
    }
    catch (const ReadFailure& f)
    {
        return fail(f.path, f.message);
    }
    catch (const json::exception& e)
    {
        return fail({}, e.what());
    }
}

// The full way from a resource to a level fit for play: load, ReadText, CheckPlayable, each step
// only after the one before succeeded. The resource path doubles as the file name in the error.
std::unique_ptr<CandyLevel> CandyLevelReader::Load(const std::string& resourcePath, LevelReadError* error)
{
    std::string text, message;
    if (!Core::FileUtils::LoadTextAsset(resourcePath, text, message))
    {
        if (error) *error = LevelReadError{resourcePath, {}, message};
        return nullptr;
    }
    auto level = ReadText(text, error, resourcePath);
    if (level && !CheckPlayable(*level, error, resourcePath)) return nullptr;
    return level;
}

// Runs the play rules on a finished level through a new Reader, whose empty path makes faults name
// members from the root. `error` may be null and is written only on failure; after success it
// holds what it held before.
bool CandyLevelReader::CheckPlayable(const CandyLevel& level, LevelReadError* error,
                                     std::string_view fileName)
{
    try
    {
        Reader reader;
        reader.CheckPlayable(level);
        return true;
    }
    catch (const ReadFailure& f)
    {
        if (error) *error = LevelReadError{std::string(fileName), f.path, f.message};
        return false;
    }
}

} // namespace Pombrel::Game::Common
