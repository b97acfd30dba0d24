// Level file writing, compact enough to read and diff one cell per line.
#include "game/match3/model/CandyLevelWriter.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "game/match3/model/CandyLevelReader.h"

namespace Pombrel::Game::Common
{

using ojson = nlohmann::ordered_json;

namespace
{

// Turns a level into text in two layers. The small builders make one ordered JSON value per cell,
// goal, blocker or curtain, with enumerations as names, and Out joins those values by hand so that
// each list element gets its own line. WriteText drives both and fixes the order of the top-level
// keys. Because the JSON type keeps insertion order, the order of the assignments in each builder
// is the order of the keys in the file, and moving one changes the bytes.
template <typename E> std::string Name(E value)
{
    return std::string(EnumName(value));
}

// The shortest decimal form of a float, so that 0.3 is written as 0.3.
double Shortest(float value)
{
    // Widening the float directly would expose its rounding: 0.3f would be dumped as
    // 0.30000001192092896. Printing it as a float gives "0.3", and parsing that gives the double
    // nearest to 0.3, which is dumped as 0.3 again.
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return value;
    // Starts from the widened value, so a parse that fails still returns a usable number.
    double out = value;
    std::from_chars(buffer, end, out);
    return out;
}

// Starts from an explicit array because a default JSON value is null; an empty vector is therefore
// written as [] and not as null.
template <typename E> ojson Names(const std::vector<E>& values)
{
    ojson list = ojson::array();
    for (E v : values)
        list.push_back(Name(v));
    return list;
}

// Each weight goes through Shortest, so weights are rewritten in the same short form on every
// save.
ojson Floats(const std::vector<float>& values)
{
    ojson list = ojson::array();
    for (float v : values)
        list.push_back(Shortest(v));
    return list;
}

ojson Ints(const std::vector<int>& values)
{
    ojson list = ojson::array();
    for (int v : values)
        list.push_back(v);
    return list;
}

// Writes the class tag, then the fields of the concrete class, then those shared by all cells. A
// field is left out when it equals its default, so the constants compared here must stay equal to
// the member initialisers in the class definitions; if one changes alone, a cell holding the old
// or new default comes back with a different value.
ojson Cell(const CandyLevelTile& t)
{
    ojson o;
    o["$type"] = std::string(CandyLevelReader::TileClassName(t.Class()));
    // The casts below rely on Class() naming the real type of the object, so a new record class
    // needs its own override, enumerator and case here.
    switch (t.Class())
    {
    case LevelTileClass::Base:
        break;
    case LevelTileClass::Candy:
        // The kind is written even when it equals the default of its class, so a blue candy still
        // states its type.
        o["type"] = Name(static_cast<const CandyTile&>(t).type);
        break;
    case LevelTileClass::SpecialCandy:
        o["type"] = Name(static_cast<const SpecialCandyTile&>(t).type);
        break;
    case LevelTileClass::SpecialBlock:
    {
        const auto& b = static_cast<const SpecialBlockTile&>(t);
        o["type"] = Name(b.type);
        // Blue is the initial colour of a special block, so a colour box without this key is a
        // blue one.
        if (b.candyColor != CandyColor::Blue) o["candyColor"] = Name(b.candyColor);
        if (b.ShoeBoxCountMin != 0) o["ShoeBoxCountMin"] = b.ShoeBoxCountMin;
        if (b.ShoeBoxCountMax != 0) o["ShoeBoxCountMax"] = b.ShoeBoxCountMax;
        if (b.CloudCreaterDirection != 0) o["CloudCreaterDirection"] = b.CloudCreaterDirection;
        if (b.MusicalNoteNum != 0) o["MusicalNoteNum"] = b.MusicalNoteNum;
        if (b.generatorPerfumeType != GeneratorPerfumeType::None)
            o["generatorPerfumeType"] = Name(b.generatorPerfumeType);
        break;
    }
    case LevelTileClass::MovableBlock:
        o["type"] = Name(static_cast<const MovableBlockTile&>(t).type);
        break;
    case LevelTileClass::Collectable:
        o["type"] = Name(static_cast<const CollectableTile&>(t).type);
        break;
    case LevelTileClass::DroppableBlock:
        o["type"] = Name(static_cast<const DroppableBlockTile&>(t).type);
        break;
    case LevelTileClass::Empty:
    {
        const auto& e = static_cast<const EmptyTile&>(t);
        if (e.vineType != VineType::Vine) o["vineType"] = Name(e.vineType);
        if (e.monsterType != MonsterType::Monster) o["monsterType"] = Name(e.monsterType);
        break;
    }
    }
    if (t.elementType != ElementType::None) o["elementType"] = Name(t.elementType);
    if (t.coverType != CoverType::None) o["coverType"] = Name(t.coverType);
    if (t.topCoverType != TopCoverType::None) o["topCoverType"] = Name(t.topCoverType);
    if (t.teleportType != TeleportType::None) o["teleportType"] = Name(t.teleportType);
    if (t.teleportIndex != 0) o["teleportIndex"] = t.teleportIndex;
    if (t.teleport2Index != 0) o["teleport2Index"] = t.teleport2Index;
    if (t.isCollector) o["isCollector"] = true;
    if (t.isGenerator) o["isGenerator"] = true;
    if (!t.availableGeneratorTypes.empty()) o["availableGeneratorTypes"] = Names(t.availableGeneratorTypes);
    if (!t.availableGeneratorTypesWeighting.empty())
        o["availableGeneratorTypesWeighting"] = Floats(t.availableGeneratorTypesWeighting);
    if (!t.availableGeneratorTypesWeightingSpecial.empty())
    {
        ojson list = ojson::array();
        // Iterating as plain bool turns the packed elements of the vector into real booleans
        // before they are added to the array.
        for (bool b : t.availableGeneratorTypesWeightingSpecial)
            list.push_back(b);
        o["availableGeneratorTypesWeightingSpecial"] = list;
    }
    if (t.topBorder) o["topBorder"] = true;
    if (t.bottomBorder) o["bottomBorder"] = true;
    if (t.leftBorder) o["leftBorder"] = true;
    if (t.rightBorder) o["rightBorder"] = true;
    // coverBreaking is not written, since it is a run-time mark that the board sets while a cover
    // breaks.
    return o;
}

// Unlike a cell, a goal leaves nothing out: an amount of 0 is written as well.
ojson Goal(const CandyGoal& g)
{
    ojson o;
    o["$type"] = std::string(CandyLevelReader::GoalClassName(g.Class()));
    switch (g.Class())
    {
    case GoalClass::CollectCandy:
    {
        const auto& c = static_cast<const CollectCandyGoal&>(g);
        o["candyType"] = Name(c.candyType);
        o["amount"] = c.amount;
        break;
    }
    case GoalClass::CollectObstacle:
    {
        const auto& c = static_cast<const CollectObstacleGoal&>(g);
        o["obstacleType"] = Name(c.obstacleType);
        o["amount"] = c.amount;
        break;
    }
    case GoalClass::CollectElement:
    {
        const auto& c = static_cast<const CollectElementGoal&>(g);
        o["elementType"] = Name(c.elementType);
        o["amount"] = c.amount;
        break;
    }
    case GoalClass::CollectCover:
    {
        const auto& c = static_cast<const CollectCoverGoal&>(g);
        o["coverType"] = Name(c.coverType);
        o["amount"] = c.amount;
        break;
    }
    case GoalClass::CollectSpecialBlock:
    {
        const auto& c = static_cast<const CollectSpecialBlockGoal&>(g);
        o["specialBlockType"] = Name(c.specialBlockType);
        o["amount"] = c.amount;
        break;
    }
    case GoalClass::CollectCollectable:
    {
        const auto& c = static_cast<const CollectCollectableGoal&>(g);
        o["collectableType"] = Name(c.collectableType);
        o["amount"] = c.amount;
        break;
    }
    case GoalClass::DestroyAllCloud:
        o["completed"] = static_cast<const DestroyAllCloudGoal&>(g).completed;
        break;
    case GoalClass::CollectMovableBlock:
    {
        const auto& c = static_cast<const CollectMovableBlockGoal&>(g);
        o["blockType"] = Name(c.blockType);
        o["amount"] = c.amount;
        break;
    }
    // Coin goals write nothing beyond their class tag.
    case GoalClass::CollectCoin:
    case GoalClass::CollectExtraCoin:
        break;
    }
    return o;
}

// The covered cells and the layer come first for each class of blocker, followed by the fields of
// the concrete class, which again is chosen by Class() before the cast.
ojson MultiTile(const MultiTileObject& m)
{
    ojson o;
    o["$type"] = std::string(CandyLevelReader::MultiTileClassName(m.Class()));
    o["tiles"] = Ints(m.tiles);
    o["layer"] = Name(m.layer);
    switch (m.Class())
    {
    case MultiTileClass::Base:
    case MultiTileClass::Bush:
        break;
    case MultiTileClass::Cupboard:
        o["plateNum"] = static_cast<const CupboardData&>(m).plateNum;
        break;
    case MultiTileClass::SafeBox:
        o["safeLayer"] = static_cast<const SafeBoxData&>(m).safeLayer;
        break;
    case MultiTileClass::Garland:
        o["Direction"] = static_cast<const GarlandData&>(m).Direction;
        o["IconIndex"] = static_cast<const GarlandData&>(m).IconIndex;
        break;
    case MultiTileClass::IcePillar:
        o["Direction"] = static_cast<const IcePillarData&>(m).Direction;
        o["IconIndex"] = static_cast<const IcePillarData&>(m).IconIndex;
        break;
    case MultiTileClass::WineCooler:
        o["colors"] = Names(static_cast<const WineCoolerData&>(m).colors);
        break;
    }
    return o;
}

// Curtains are stored by value as one plain type, so they need no "$type" tag to be told apart.
ojson Curtain(const CurtainData& c)
{
    ojson o;
    o["curtainColor"] = Name(c.curtainColor);
    o["curtainCollectCount"] = c.curtainCollectCount;
    o["curtainLevel"] = c.curtainLevel;
    o["curtainIndex"] = Ints(c.curtainIndex);
    o["width"] = c.width;
    o["height"] = c.height;
    return o;
}

// Collects the file text piece by piece. At least one Key or List must come before Finish, because
// the opening brace is written by the first separator.
class Out
{
public:
    // The key is inserted as it stands, without escaping, so it must be a plain name. The value is
    // dumped without indentation and so stays on one line.
    void Key(const char* key, const ojson& value)
    {
        Separate();
        m_text += "  \"";
        m_text += key;
        m_text += "\": ";
        m_text += value.dump();
    }
    // A list with one element per line.
    template <typename It, typename F> void List(const char* key, It begin, It end, F&& element)
    {
        Separate();
        m_text += "  \"";
        m_text += key;
        m_text += "\": [";
        bool first = true;
        for (It it = begin; it != end; ++it)
        {
            // The separator goes before each element, so the last one is not followed by a comma,
            // which JSON does not allow.
            m_text += first ? "\n    " : ",\n    ";
            first = false;
            m_text += element(*it).dump();
        }
        // An empty list closes on the same line as "key": [], while a filled one puts the bracket
        // on a line of its own.
        m_text += first ? "]" : "\n  ]";
    }
    // Moves the text out, so it must be the last call on the object.
    std::string Finish()
    {
        m_text += "\n}\n";
        return std::move(m_text);
    }

private:
    void Separate()
    {
        // The first call opens the object and later ones end the previous entry, so the caller
        // need not know which key comes first.
        m_text += m_any ? ",\n" : "{\n";
        m_any = true;
    }
    std::string m_text;
    bool m_any = false;
};

} // namespace

std::string CandyLevelWriter::WriteText(const CandyLevel& level)
{
    Out out;
    out.Key("$type", std::string(CandyLevelReader::LevelClassName));
    out.Key("id", level.id);
    out.Key("width", level.width);
    out.Key("height", level.height);
    out.Key("guideID", level.guideID);
    // A missing cell is written as null and not skipped, because a cell is found by its position
    // in the list and dropping one would shift all that follow.
    out.List("tiles", level.tiles.begin(), level.tiles.end(),
             [](const std::unique_ptr<CandyLevelTile>& t) { return t ? Cell(*t) : ojson(nullptr); });
    out.List("curtainDatas", level.curtainDatas.begin(), level.curtainDatas.end(),
             [](const CurtainData& c) { return Curtain(c); });
    // Blockers and goals are dereferenced directly, so these lists must hold no null pointers.
    out.List("bigObjects", level.bigObjects.begin(), level.bigObjects.end(),
             [](const std::unique_ptr<MultiTileObject>& m) { return MultiTile(*m); });
    out.Key("levelType", Name(level.levelType));
    out.Key("limitType", Name(level.limitType));
    out.Key("limit", level.limit);
    out.List("goals", level.goals.begin(), level.goals.end(),
             [](const std::unique_ptr<CandyGoal>& g) { return Goal(*g); });
    // Colours and weights go through Key and not List, which keeps each whole array on one line.
    out.Key("availableColors", Names(level.availableColors));
    out.Key("availableColorsWeighting", Floats(level.availableColorsWeighting));
    out.Key("collectableChance", level.collectableChance);
    out.Key("globalGenerateCollectable", level.globalGenerateCollectable);
    out.Key("awardSpecialCandies", level.awardSpecialCandies);
    out.Key("awardedSpecialCandyType", Name(level.awardedSpecialCandyType));
    return out.Finish();
}

} // namespace Pombrel::Game::Common
