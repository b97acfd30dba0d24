// Level files: every "$type", the enumeration forms, null cells, faults with their JSON paths, and round
// trips.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "game/match3/model/CandyLevelReader.h"
#include "game/match3/model/CandyLevelWriter.h"
#include "game/match3/pieces/ElementTypeUtils.h"

using namespace Pombrel::Game::Common;

namespace
{

// A 3 x 3 board holding one cell of every class, a curtain, every multi-cell class and every goal.
const char* const EveryClass = R"({
  "$type": "Pombrel.Game.Common.CandyLevel",
  "id": 12, "width": 3, "height": 3, "guideID": 4,
  "tiles": [
    {"$type": "Pombrel.Game.Common.CandyTile", "type": "Red", "elementType": "Ice", "coverType": "None",
     "topCoverType": "None", "teleportType": "None", "teleportIndex": 0, "teleport2Index": 0,
     "isCollector": false, "isGenerator": true, "availableGeneratorTypes": ["Random", "Gold", 8],
     "availableGeneratorTypesWeighting": [1, 2.5, 0], "availableGeneratorTypesWeightingSpecial": [false, true, false],
     "topBorder": true, "bottomBorder": false, "leftBorder": true, "rightBorder": false},
    {"$type": "Pombrel.Game.Common.SpecialCandyTile", "type": "OrangeWrapped"},
    {"$type": "Pombrel.Game.Common.SpecialBlockTile", "type": "ShoesBox2", "candyColor": 3, "ShoeBoxCountMin": 2,
     "ShoeBoxCountMax": 5, "CloudCreaterDirection": 9, "MusicalNoteNum": 7, "generatorPerfumeType": "LeftTop"},
    {"$type": "Pombrel.Game.Common.MovableBlockTile", "type": "Pearl4", "teleportType": "TeleportFromAndTo",
     "teleportIndex": 8, "teleport2Index": 0},
    {"$type": "Pombrel.Game.Common.CollectableTile", "type": "Gold", "isCollector": true},
    {"$type": "Pombrel.Game.Common.DroppableBlockTile", "type": "Coin", "coverType": "Vine2"},
    {"$type": "Pombrel.Game.Common.EmptyTile", "vineType": "Belt", "monsterType": "Lotion", "coverType": "Monster"},
    null,
    {"elementType": "Floor", "topCoverType": "Curtain"}
  ],
  "curtainDatas": [{"curtainColor": "Green", "curtainCollectCount": 6, "curtainLevel": 1, "curtainIndex": [6, 8],
                    "width": 2, "height": 1}],
  "bigObjects": [
    {"tiles": [0], "layer": "Bottom"},
    {"$type": "Pombrel.Game.Common.BushData", "tiles": [0, 1], "layer": "Middle"},
    {"$type": "Pombrel.Game.Common.CupboardData", "tiles": [3, 4], "layer": 2, "plateNum": 4},
    {"$type": "Pombrel.Game.Common.SafeBoxData", "tiles": [4, 5], "layer": "Cover", "safeLayer": 3},
    {"$type": "GarlandData", "tiles": [0, 1, 2], "layer": "TopCover", "Direction": 1, "IconIndex": 2},
    {"$type": "IcePillarData", "tiles": [2, 5], "layer": "Bottom", "Direction": 0, "IconIndex": 1},
    {"$type": "WineCoolerData", "tiles": [7], "layer": "Bottom", "colors": ["Blue", "Yellow"]}
  ],
  "levelType": "Bonus", "limitType": 1, "limit": 90,
  "goals": [
    {"$type": "Pombrel.Game.Common.CollectCandyGoal", "candyType": "Yellow", "amount": 20},
    {"$type": "Pombrel.Game.Common.CollectObstacleGoal", "obstacleType": "Wine", "amount": 2},
    {"$type": "Pombrel.Game.Common.CollectElementGoal", "elementType": "Ice", "amount": 3},
    {"$type": "Pombrel.Game.Common.CollectCoverGoal", "coverType": "Vine", "amount": 4},
    {"$type": "Pombrel.Game.Common.CollectSpecialBlockGoal", "specialBlockType": "WineCooler", "amount": 5},
    {"$type": "Pombrel.Game.Common.CollectCollectableGoal", "collectableType": "Gold", "amount": 6},
    {"$type": "Pombrel.Game.Common.DestroyAllCloudGoal", "completed": false},
    {"$type": "Pombrel.Game.Common.CollectMovableBlockGoal", "blockType": "Vase", "amount": 7},
    {"$type": "Pombrel.Game.Common.CollectMovableBlockGoal", "blockType": "Vase", "amount": 8},
    {"$type": "Pombrel.Game.Common.CollectCoinGoal"},
    {"$type": "Pombrel.Game.Common.CollectExtraCoinGoal"}
  ],
  "availableColors": ["Blue", "Green", 4, "Yellow"],
  "availableColorsWeighting": [1, 1, 0.5, 2],
  "collectableChance": 35, "globalGenerateCollectable": false, "awardSpecialCandies": false,
  "awardedSpecialCandyType": "Wrapped"
})";

// Gives the text the file name "test" for its error reports. A caller that expects success may
// leave the error pointer out.
std::unique_ptr<CandyLevel> Read(const std::string& text, LevelReadError* error = nullptr)
{
    return CandyLevelReader::ReadText(text, error, "test");
}

// Checks the cell's real class before handing out its fields. The ASSERT macros can't be used here
// because they return without a value, and this function must return a reference. The reference
// points into the level, so the level has to outlive it.
template <typename T> const T& As(const CandyLevelTile* t)
{
    EXPECT_NE(dynamic_cast<const T*>(t), nullptr);
    return *static_cast<const T*>(t);
}

TEST(Game_Match3LevelFile, ReadsEveryClassAndField)
{
    LevelReadError error;
    const auto level = Read(EveryClass, &error);
    // This has to be an ASSERT because everything below dereferences the level. The streamed error
    // text then shows which field the reader objected to.
    ASSERT_NE(level, nullptr) << error.ToString();
    EXPECT_EQ(level->id, 12);
    EXPECT_EQ(level->guideID, 4);
    EXPECT_EQ(level->levelType, LevelType::Bonus);
    // The text holds limitType as the number 1, which reads as Time, while levelType beside it is
    // given by name. Both forms are accepted for the same sort of field.
    EXPECT_EQ(level->limitType, LimitType::Time);
    EXPECT_EQ(level->limit, 90);
    EXPECT_EQ(level->collectableChance, 35);
    EXPECT_FALSE(level->globalGenerateCollectable);
    EXPECT_FALSE(level->awardSpecialCandies);
    EXPECT_EQ(level->awardedSpecialCandyType, AwardedSpecialCandyType::Wrapped);
    // The bare 4 in the middle of the names reads as Red, so a single list may mix names and
    // numbers.
    EXPECT_EQ(level->availableColors, (std::vector<CandyColor>{CandyColor::Blue, CandyColor::Green,
                                                               CandyColor::Red, CandyColor::Yellow}));
    // Exact comparison of floats works here because 0.5 and 2 have exact binary forms, as does the
    // 2.5 further down.
    EXPECT_EQ(level->availableColorsWeighting, (std::vector<float>{1, 1, 0.5f, 2}));

    ASSERT_EQ(level->tiles.size(), 9u);
    const auto& candy = As<CandyTile>(level->tiles[0].get());
    EXPECT_EQ(candy.type, CandyType::Red);
    EXPECT_EQ(candy.elementType, ElementType::Ice);
    EXPECT_TRUE(candy.isGenerator);
    // Numbers belong to their own enumeration: 8 is Purple as a GeneratorType, whereas Purple is 3
    // as a CandyColor, as the block's candyColor below shows.
    EXPECT_EQ(
        candy.availableGeneratorTypes,
        (std::vector<GeneratorType>{GeneratorType::Random, GeneratorType::Gold, GeneratorType::Purple}));
    EXPECT_EQ(candy.availableGeneratorTypesWeighting, (std::vector<float>{1, 2.5f, 0}));
    EXPECT_EQ(candy.availableGeneratorTypesWeightingSpecial, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(candy.topBorder && candy.leftBorder && !candy.bottomBorder && !candy.rightBorder);
    EXPECT_EQ(As<SpecialCandyTile>(level->tiles[1].get()).type, SpecialCandyType::OrangeWrapped);
    const auto& block = As<SpecialBlockTile>(level->tiles[2].get());
    EXPECT_EQ(block.type, SpecialBlockType::ShoesBox2);
    EXPECT_EQ(block.candyColor, CandyColor::Purple);
    EXPECT_EQ(block.ShoeBoxCountMin, 2);
    EXPECT_EQ(block.ShoeBoxCountMax, 5);
    // This field is a plain integer rather than an enumeration, so the 9 is kept as it stands.
    EXPECT_EQ(block.CloudCreaterDirection, 9);
    EXPECT_EQ(block.MusicalNoteNum, 7);
    EXPECT_EQ(block.generatorPerfumeType, GeneratorPerfumeType::LeftTop);
    const auto& movable = As<MovableBlockTile>(level->tiles[3].get());
    EXPECT_EQ(movable.type, MovableBlockType::Pearl4);
    EXPECT_EQ(movable.teleportType, TeleportType::TeleportFromAndTo);
    // Index 8 is the last cell of a 3 x 3 board, the highest partner index the reader accepts
    // here.
    EXPECT_EQ(movable.teleportIndex, 8);
    EXPECT_EQ(As<CollectableTile>(level->tiles[4].get()).type, CollectableType::Gold);
    // isCollector is read through the base pointer: the fields shared by all cell classes live in
    // the base record and are filled whatever the "$type" is.
    EXPECT_TRUE(level->tiles[4]->isCollector);
    EXPECT_EQ(As<DroppableBlockTile>(level->tiles[5].get()).coverType, CoverType::Vine2);
    const auto& empty = As<EmptyTile>(level->tiles[6].get());
    EXPECT_EQ(empty.vineType, VineType::Belt);
    EXPECT_EQ(empty.monsterType, MonsterType::Lotion);
    // A null cell keeps its place in the list as a null pointer, so the index of a tile equals its
    // position in the file. Code that walks the tiles has to test for it.
    EXPECT_EQ(level->tiles[7], nullptr);
    // A cell without "$type" is the base record.
    ASSERT_NE(level->tiles[8], nullptr);
    EXPECT_EQ(level->tiles[8]->Class(), LevelTileClass::Base);
    EXPECT_EQ(level->tiles[8]->topCoverType, TopCoverType::Curtain);

    ASSERT_EQ(level->curtainDatas.size(), 1u);
    EXPECT_EQ(level->curtainDatas[0].curtainColor, CandyColor::Green);
    EXPECT_EQ(level->curtainDatas[0].curtainIndex, (std::vector<int>{6, 8}));
    EXPECT_EQ(level->curtainDatas[0].width, 2);

    ASSERT_EQ(level->bigObjects.size(), 7u);
    // Listed in the order of the file. The first entry has no "$type" and becomes the Base class,
    // and the last three use the bare class name without the namespace, which is accepted too.
    const MultiTileClass classes[] = {MultiTileClass::Base,      MultiTileClass::Bush,
                                      MultiTileClass::Cupboard,  MultiTileClass::SafeBox,
                                      MultiTileClass::Garland,   MultiTileClass::IcePillar,
                                      MultiTileClass::WineCooler};
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(level->bigObjects[i]->Class(), classes[i]) << i;
    // The layer is written as the number 2 for this entry and by name for the others.
    EXPECT_EQ(level->bigObjects[2]->layer, MultiTileObject::Layer::Cover);
    // The static casts below rely on the Class() checks in the loop above, so the indices must
    // stay in step with the classes table when an entry is added to the text.
    EXPECT_EQ(static_cast<const CupboardData&>(*level->bigObjects[2]).plateNum, 4);
    EXPECT_EQ(static_cast<const SafeBoxData&>(*level->bigObjects[3]).safeLayer, 3);
    EXPECT_EQ(static_cast<const GarlandData&>(*level->bigObjects[4]).IconIndex, 2);
    EXPECT_EQ(static_cast<const IcePillarData&>(*level->bigObjects[5]).IconIndex, 1);
    EXPECT_EQ(static_cast<const WineCoolerData&>(*level->bigObjects[6]).colors,
              (std::vector<CandyColor>{CandyColor::Blue, CandyColor::Yellow}));

    const GoalClass goals[] = {
        GoalClass::CollectCandy,    GoalClass::CollectObstacle,     GoalClass::CollectElement,
        GoalClass::CollectCover,    GoalClass::CollectSpecialBlock, GoalClass::CollectCollectable,
        GoalClass::DestroyAllCloud, GoalClass::CollectMovableBlock, GoalClass::CollectMovableBlock,
        GoalClass::CollectCoin,     GoalClass::CollectExtraCoin};
    // The count must match before the loop indexes both lists. The two goals on Vase remain
    // separate entries and are not merged into one.
    ASSERT_EQ(level->goals.size(), std::size(goals));
    for (std::size_t i = 0; i < std::size(goals); ++i)
        EXPECT_EQ(level->goals[i]->Class(), goals[i]) << i;
    // The kind and amount of a goal are checked through its text, which saves a cast to each
    // concrete goal class.
    EXPECT_EQ(level->goals[0]->ToString(), "\"Yellow\":20");
    EXPECT_EQ(level->goals[1]->ToString(), "\"Wine\":2");
    EXPECT_EQ(level->goals[4]->ToString(), "\"WineCooler\":5");
}

TEST(Game_Match3LevelFile, LevelQueries)
{
    const auto level = Read(EveryClass);
    ASSERT_NE(level, nullptr);
    // The null cell is skipped; the other cells without an element count for None.
    EXPECT_EQ(level->GetElementNum(ElementType::Ice), 1);
    EXPECT_EQ(level->GetElementNum(ElementType::Floor), 1);
    // Nine cells, less the null one, the Ice one and the Floor one, leave 6.
    EXPECT_EQ(level->GetElementNum(ElementType::None), 6);
    EXPECT_EQ(level->GetElementNum(ElementType::Lawn), 0);
    // Of two goals on the same block the first is returned.
    const CollectMovableBlockGoal* vase = level->GetMovableBlockGoal(MovableBlockType::Vase);
    ASSERT_NE(vase, nullptr);
    EXPECT_EQ(vase->amount, 7);
    // A block that no goal asks for gives a null pointer, so callers have to test the result
    // before they read an amount.
    EXPECT_EQ(level->GetMovableBlockGoal(MovableBlockType::Pearl), nullptr);

    EXPECT_TRUE(level->tiles[0]->CanSpawnOrIsBottomElement()); // ice
    EXPECT_FALSE(level->tiles[1]->CanSpawnOrIsBottomElement());
    // The answer can come from the blocker itself as well as from the element under it: neither
    // the Bush nor the Cushion below has an element set.
    SpecialBlockTile bush;
    bush.type = SpecialBlockType::Bush;
    EXPECT_TRUE(bush.CanSpawnOrIsBottomElement());
    MovableBlockTile cushion(nullptr, MovableBlockType::Cushion);
    EXPECT_TRUE(cushion.CanSpawnOrIsBottomElement());
    // Only the first stage of the cushion qualifies. Cushion2 gives false although it belongs to
    // the same blocker.
    EXPECT_FALSE(MovableBlockTile(nullptr, MovableBlockType::Cushion2).CanSpawnOrIsBottomElement());
}

TEST(Game_Match3LevelFile, EnumerationsByNameNumberOrCombinedNames)
{
    // The value is pasted into the JSON unchanged, so a name has to bring its own quotes while a
    // number goes in bare.
    const auto read = [](const std::string& color)
    { return Read(R"({"width":1,"height":1,"tiles":[null],"availableColors":[)" + color + "]}"); };
    EXPECT_EQ(read("3")->availableColors[0], CandyColor::Purple);
    EXPECT_EQ(read("\"Purple\"")->availableColors[0], CandyColor::Purple);
    // Names joined by commas combine bit by bit: Green (1) | Orange (2) is Purple (3).
    EXPECT_EQ(read("\"Green, Orange\"")->availableColors[0], CandyColor::Purple);

    // A rejected value and a part of the message it must produce. The message is matched as a
    // substring, so the wording around it may change.
    struct Bad
    {
        std::string value;
        std::string message;
    };
    // Names are case-sensitive, and a trailing comma leaves an empty name that is refused. "Red,
    // Orange" gives 4 | 2 = 6, which is past the last colour, so a combination is checked after it
    // has been put together. A boolean or a fraction is the wrong kind of JSON value altogether
    // and gets the message about the expected name.
    for (const Bad& bad :
         {Bad{"\"purple\"", "CandyColor has no value named 'purple'"}, Bad{"6", "CandyColor has no value 6"},
          Bad{"-1", "CandyColor has no value -1"}, Bad{"\"Red,\"", "CandyColor has no value named ''"},
          Bad{"\"Red, Orange\"", "combines to 6"}, Bad{"true", "expected a CandyColor name"},
          Bad{"2.5", "expected a CandyColor name"}})
    {
        LevelReadError error;
        EXPECT_EQ(CandyLevelReader::ReadText(
                      R"({"width":1,"height":1,"tiles":[null],"availableColors":["Red",)" + bad.value + "]}",
                      &error, "test"),
                  nullptr)
            << bad.value;
        // A valid "Red" stands first in the list, so the path has to point at the second element
        // and not merely at the key.
        EXPECT_EQ(error.path, "availableColors[1]") << bad.value;
        EXPECT_NE(error.message.find(bad.message), std::string::npos) << bad.value << ": " << error.message;
    }
}

// One broken level text with the place and wording of its error. The path is empty when the fault
// lies in the JSON syntax or in the root value, where there is no field to name. The message is
// only a part of the full one.
struct FaultCase
{
    const char* name;
    std::string text;
    std::string path;
    std::string message;
};

// The body is empty because TestWithParam already supplies GetParam, which hands each run one row
// of the table below.
class Game_Match3LevelFaults : public ::testing::TestWithParam<FaultCase>
{
};

TEST_P(Game_Match3LevelFaults, ReportsWhatAndWhere)
{
    const FaultCase& c = GetParam();
    LevelReadError error;
    EXPECT_EQ(CandyLevelReader::ReadText(c.text, &error, "CandyLevels/Normal/5"), nullptr);
    // The reader repeats the name it was given, so whoever sees the error can tell which level it
    // came from.
    EXPECT_EQ(error.file, "CandyLevels/Normal/5");
    EXPECT_EQ(error.path, c.path);
    EXPECT_NE(error.message.find(c.message), std::string::npos) << error.ToString();
}

// Makes a 2 x 2 level around the given cells, so exactly four are needed unless the count is the
// fault under test. The extra text is pasted directly after the tiles list and therefore has to
// start with its own comma.
std::string Board(const std::string& tiles, const std::string& extra = {})
{
    return R"({"width":2,"height":2,"tiles":[)" + tiles + "]" + extra + "}";
}
// Cell must stay above FourCells: globals in one source file are initialised in the order of their
// definition, and FourCells is built from it.
const std::string Cell = R"({"$type":"Pombrel.Game.Common.CandyTile","type":"Random"})";
const std::string FourCells = Cell + "," + Cell + "," + Cell + "," + Cell;

// Each row has one fault, so the reported path can't come from another. For syntax errors the
// column is where the offending token starts: in the third line two spaces, the quoted "height"
// and a space fill columns 1 to 11, so the stray 2 is at column 12. Valid indices on the 2 x 2
// board are 0 to 3, which makes 4 the first one refused. The limit 4294967296 is 2 to the power
// 32, too large for a 32-bit integer.
INSTANTIATE_TEST_SUITE_P(
    Faults, Game_Match3LevelFaults,
    ::testing::Values(
        FaultCase{"syntax", "{\n  \"width\": 2,\n  \"height\" 2\n}", "", "line 3, column 12"},
        FaultCase{"number beyond double range", "{\n  \"width\": 2,\n  \"limit\": 1e400\n}", "",
                  "line 3, column 12: number overflow parsing '1e400'"},
        FaultCase{"not an object", "[1]", "", "expected an object"},
        FaultCase{
            "bad cell enum",
            Board(Cell + "," + Cell + R"(,{"$type":"Pombrel.Game.Common.CandyTile","type":"Pink"},)" + Cell),
            "tiles[2].type", "CandyType has no value named 'Pink'"},
        FaultCase{"unknown cell class",
                  Board(Cell + R"(,{"$type":"Pombrel.Game.Common.Lollipop"},)" + Cell + "," + Cell),
                  "tiles[1].$type", "not a level cell class"},
        FaultCase{"cell of the wrong kind", Board(Cell + ",7," + Cell + "," + Cell), "tiles[1]",
                  "expected an object"},
        FaultCase{"wrong field kind", Board(FourCells, R"(,"limit":"ten")"), "limit", "expected an integer"},
        FaultCase{"fraction for an integer", Board(FourCells, R"(,"limit":2.5)"), "limit",
                  "expected an integer"},
        FaultCase{"integer too large", Board(FourCells, R"(,"limit":4294967296)"), "limit", "out of range"},
        FaultCase{"bool as text", Board(FourCells, R"(,"awardSpecialCandies":"yes")"), "awardSpecialCandies",
                  "expected true or false"},
        FaultCase{"goal without class", Board(FourCells, R"(,"goals":[{"candyType":"Red","amount":3}])"),
                  "goals[0]", "needs a \"$type\""},
        FaultCase{"cell class as goal",
                  Board(FourCells, R"(,"goals":[{"$type":"Pombrel.Game.Common.CandyTile"}])"),
                  "goals[0].$type", "not a goal class"},
        FaultCase{
            "bad goal enum",
            Board(
                FourCells,
                R"(,"goals":[{"$type":"Pombrel.Game.Common.CollectCandyGoal","candyType":"Red","amount":1},)"
                R"({"$type":"Pombrel.Game.Common.CollectObstacleGoal","obstacleType":"Sock"}])"),
            "goals[1].obstacleType", "ObstacleType has no value named 'Sock'"},
        FaultCase{"too few cells", Board(Cell + "," + Cell), "tiles", "holds 2 cells; a 2 x 2 board needs 4"},
        FaultCase{"no cells", R"({"width":2,"height":2})", "tiles", "missing"},
        FaultCase{"no board", R"({"width":0,"height":2,"tiles":[]})", "width", "at least one column"},
        FaultCase{
            "teleport partner off the board",
            Board(
                Cell +
                R"(,{"$type":"Pombrel.Game.Common.CandyTile","teleportType":"PassFrom","teleportIndex":4},)" +
                Cell + "," + Cell),
            "tiles[1].teleportIndex", "cell index 4 is off the board"},
        FaultCase{"second teleport partner off the board",
                  Board(Cell + "," + Cell + "," + Cell +
                        R"(,{"teleportType":"TeleportFromAndTo","teleportIndex":1,"teleport2Index":-1})"),
                  "tiles[3].teleport2Index", "cell index -1 is off the board"},
        FaultCase{
            "multi-cell blocker off the board",
            Board(FourCells,
                  R"(,"bigObjects":[{"tiles":[0]},{"$type":"Pombrel.Game.Common.BushData","tiles":[1,9]}])"),
            "bigObjects[1].tiles[1]", "cell index 9 is off the board"},
        FaultCase{"unknown blocker class",
                  Board(FourCells, R"(,"bigObjects":[{"$type":"SofaData","tiles":[1]}])"),
                  "bigObjects[0].$type", "not a multi-cell blocker class"},
        FaultCase{"curtain cell off the board",
                  Board(FourCells, R"(,"curtainDatas":[{"curtainColor":"Red","curtainIndex":[0,1,17]}])"),
                  "curtainDatas[0].curtainIndex[2]", "cell index 17 is off the board"},
        FaultCase{"wrong level class",
                  R"({"$type":"Pombrel.Game.Common.CandyTile","width":1,"height":1,"tiles":[null]})", "$type",
                  "is not Pombrel.Game.Common.CandyLevel"},
        FaultCase{
            "absurd collectable goal",
            Board(FourCells,
                  R"(,"goals":[{"$type":"Pombrel.Game.Common.CollectCollectableGoal","amount":2000000000}])"),
            "goals[0].amount", "cannot be placed"},
        FaultCase{"list of the wrong kind", Board(FourCells, R"(,"availableColors":"Red")"),
                  "availableColors", "expected a list"},
        FaultCase{"negative level number", Board(FourCells, R"(,"id":-1)"), "id", "0 or more, found -1"},
        FaultCase{"unknown key", Board(FourCells, R"(,"limt":20)"), "limt", "is not a key of a level"}),
    [](const ::testing::TestParamInfo<FaultCase>& info)
    {
        // GoogleTest puts this name into the test's own name, where spaces and punctuation aren't
        // allowed, so "no board" becomes no_board. Two rows whose names differ only in such
        // characters would clash, as the names must be unique. The cast to unsigned char is needed
        // because isalnum is undefined for negative values.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// Levels that read well but could never be played to an end are refused, the field named.
TEST(Game_Match3LevelFile, LevelsThatCouldNeverEndAreRefused)
{
    // A level that just passes: the smallest accepted board, the fewest accepted colours, one
    // reachable goal and some moves. Every case below copies it and changes what it needs, so it
    // must stay playable or the cases would fail for the wrong reason.
    nlohmann::json base = nlohmann::json::parse(
        R"({"width":3,"height":3,"limit":10,"availableColors":["Red","Blue","Green"],)"
        R"("goals":[{"$type":"Pombrel.Game.Common.CollectCandyGoal","candyType":"Red","amount":3}]})");
    base["tiles"] = nlohmann::json::array();
    for (int i = 0; i < 9; ++i)
        base["tiles"].push_back(nlohmann::json::parse(Cell));
    // Works in two steps: the text must read without an error, and only then is the level judged
    // for play. This keeps the two kinds of refusal apart, because a case that the reader itself
    // rejects fails the expectation here. The null test before CheckPlayable stops such a case
    // from being dereferenced.
    const auto check = [&](const nlohmann::json& level, LevelReadError& error)
    {
        auto read = CandyLevelReader::ReadText(level.dump(), &error, "CandyLevels/Normal/5");
        EXPECT_NE(read, nullptr) << error.ToString();
        return read && CandyLevelReader::CheckPlayable(*read, &error, "CandyLevels/Normal/5");
    };
    LevelReadError error;
    EXPECT_TRUE(check(base, error)) << error.ToString();

    // Fills the board with as many null cells as its size calls for. With the old nine cells the
    // reader would refuse the level for its cell count before the size limits were ever looked at.
    const auto board = [&](int width, int height)
    {
        nlohmann::json level = base;
        level["width"] = width;
        level["height"] = height;
        level["tiles"] = nlohmann::json::array();
        for (int i = 0; i < width * height; ++i)
            level["tiles"].push_back(nullptr);
        return level;
    };
    // Copies the base level and replaces one key. A braced list of plain values, such as two
    // colour names, arrives as a JSON array.
    const auto with = [&](const char* key, nlohmann::json value)
    {
        nlohmann::json level = base;
        level[key] = std::move(value);
        return level;
    };
    // The centre cell draws from two types that both weigh 0, so nothing could ever be drawn. The
    // later copy keeps the two types but gives only one weight, which is refused for its length
    // instead.
    nlohmann::json generator = base;
    generator["tiles"][4]["isGenerator"] = true;
    generator["tiles"][4]["availableGeneratorTypes"] = {"Red", "Blue"};
    generator["tiles"][4]["availableGeneratorTypesWeighting"] = {0, 0};
    nlohmann::json negative = base;
    negative["goals"][0]["amount"] = -5;
    // The reader accepts this amount for a candy goal, and the playability check refuses it. For a
    // collectable goal the same amount is already refused while reading, as the fault table above
    // shows.
    nlohmann::json huge = base;
    huge["goals"][0]["amount"] = 2000000000;
    // Yellow is not among the base level's three colours, and its cells are all Random, so the
    // board has 0 of the 3 that the goal asks for.
    nlohmann::json undrawn = base;
    undrawn["goals"][0]["candyType"] = "Yellow";
    nlohmann::json generatorWeights = generator;
    generatorWeights["tiles"][4]["availableGeneratorTypesWeighting"] = {1};
    // The path shows which check speaks first. A 100 x 100 board is reported by its width, so only
    // a board with a valid width, such as 9 x 13, reaches the height check. Colours are counted
    // once each and only if their weight is above 0: Red, Red counts as 1, and three colours
    // weighted 1, 0, 1 count as 2. When every weight is 0, the weights are named as the fault and
    // not the colours.
    const struct
    {
        const char* name;
        nlohmann::json level;
        std::string path;
        std::string says;
    } cases[] = {
        {"one cell", board(1, 1), "width", "outside the board sizes"},
        {"one column", board(1, 3), "width", "3 to 9"},
        {"huge", board(100, 100), "width", "outside the board sizes"},
        {"too tall", board(9, 13), "height", "3 to 12"},
        {"no moves", with("limit", 0), "limit", "0 moves leave nothing to play"},
        {"negative moves", with("limit", -3), "limit", "at least 1"},
        {"no goals", with("goals", nlohmann::json::array()), "goals", "at least one goal"},
        {"negative goal", negative, "goals[0].amount", "-5 is below 0"},
        {"no colours", with("availableColors", nlohmann::json::array()), "availableColors", "0 colour(s)"},
        {"one colour", with("availableColors", {"Red", "Red"}), "availableColors", "1 colour(s)"},
        // Two colours cascade for ever: a refill lines three up again nearly every time.
        {"two colours", with("availableColors", {"Red", "Blue", "Red"}), "availableColors",
         "2 colour(s) that a refill can draw: with fewer than 3"},
        {"a colour weighted 0", with("availableColorsWeighting", {1, 0, 1}), "availableColors",
         "2 colour(s)"},
        {"fewer weights than colours", with("availableColorsWeighting", {1, 2}), "availableColorsWeighting",
         "2 weights for 3 colours"},
        {"generator weights of another length", generatorWeights, "tiles[4].availableGeneratorTypesWeighting",
         "1 weights for 2 generator types"},
        {"collectable chance below 0", with("collectableChance", -5), "collectableChance",
         "not a percentage"},
        {"collectable chance above 100", with("collectableChance", 1000), "collectableChance",
         "1000 is not a percentage (0 to 100)"},
        {"goal past what a level may ask", huge, "goals[0].amount", "at most 9999"},
        {"goal of a colour never drawn", undrawn, "goals[0].candyType",
         "Yellow is not a colour the refills or generators draw, and the board starts with 0 of the 3"},
        {"zero colour weights", with("availableColorsWeighting", {0, 0, 0}), "availableColorsWeighting",
         "every weight is 0"},
        {"negative colour weight", with("availableColorsWeighting", {1, -1, 1}),
         "availableColorsWeighting[1]", "not a weight"},
        {"zero generator weights", generator, "tiles[4].availableGeneratorTypesWeighting",
         "every weight is 0"},
    };
    // A goal colour nothing draws is met by the board's own candies when it holds enough of them, or by a
    // generator that makes that colour.
    nlohmann::json enoughOnBoard = undrawn;
    // Three yellow candies meet the goal's amount of 3 exactly, so the level passes although no
    // refill ever draws that colour.
    for (int i : {0, 4, 8})
        enoughOnBoard["tiles"][i]["type"] = "Yellow";
    // A special candy of the right colour is a source too: YellowWrapped counts as Yellow. This
    // generator has no weights list, which is accepted, unlike a list of the wrong length.
    nlohmann::json yellowGenerator = undrawn;
    yellowGenerator["tiles"][1]["isGenerator"] = true;
    yellowGenerator["tiles"][1]["availableGeneratorTypes"] = {"Random", "YellowWrapped"};
    // The last level holds the upper limit of the percentage: 100 is still accepted.
    for (const nlohmann::json& playable : {enoughOnBoard, yellowGenerator, with("collectableChance", 100)})
    {
        LevelReadError e;
        EXPECT_TRUE(check(playable, e)) << e.ToString();
    }
    for (const auto& c : cases)
    {
        // Adds the case's name to every failure inside this round, including those raised within
        // the check lambda, which doesn't know which case it is running.
        SCOPED_TRACE(c.name);
        LevelReadError e;
        EXPECT_FALSE(check(c.level, e));
        EXPECT_EQ(e.file, "CandyLevels/Normal/5");
        EXPECT_EQ(e.path, c.path);
        EXPECT_NE(e.message.find(c.says), std::string::npos) << e.ToString();
    }
}

TEST(Game_Match3LevelFile, MissingFileNamesThePath)
{
    LevelReadError error;
    // With a missing asset the caller gets null and an error that holds the name as it was asked
    // for.
    EXPECT_EQ(CandyLevelReader::Load("CandyLevels/Normal/no-such-level", &error), nullptr);
    EXPECT_EQ(error.file, "CandyLevels/Normal/no-such-level");
    EXPECT_NE(error.message.find("no text asset"), std::string::npos);
    // A name that climbs upwards with ".." is refused. The same error object is used again, so its
    // message has to be the one from this call.
    EXPECT_EQ(CandyLevelReader::Load("../../etc/passwd", &error), nullptr);
    EXPECT_NE(error.message.find("refused"), std::string::npos);
}

TEST(Game_Match3LevelFile, WriteReadWriteGivesTheSameBytes)
{
    const auto level = Read(EveryClass);
    ASSERT_NE(level, nullptr);
    // The first written text is the reference, not the hand-written source, which uses numbers for
    // some enumerations and has its own spacing. After one pass the form is settled, and reading
    // and writing it again must reproduce it byte for byte.
    const std::string once = CandyLevelWriter::WriteText(*level);
    LevelReadError error;
    const auto again = CandyLevelReader::ReadText(once, &error);
    ASSERT_NE(again, nullptr) << error.ToString() << "\n" << once;
    EXPECT_EQ(CandyLevelWriter::WriteText(*again), once);
    // Names, not numbers, and one cell per line.
    EXPECT_NE(once.find(R"("candyColor":"Purple")"), std::string::npos);
    // The null cell is written out on a line of its own. Leaving it out would shift the index of
    // every later cell, and with it the teleport, curtain and blocker indices.
    EXPECT_NE(once.find("\n    null,\n"), std::string::npos);
    // Whole weights are written with a decimal point, so 1 becomes 1.0 and the list keeps one
    // number form.
    EXPECT_NE(once.find(R"("availableColorsWeighting": [1.0,1.0,0.5,2.0])"), std::string::npos);
    EXPECT_EQ(again->tiles[0]->availableGeneratorTypesWeighting,
              level->tiles[0]->availableGeneratorTypesWeighting);
}

TEST(Game_Match3LevelFile, CellCopiesKeepTheirFieldsButNotTheMarks)
{
    // The fields get values that differ from their defaults wherever the copy is checked for
    // keeping them, so a field that the copy constructor forgets shows up below.
    SpecialBlockTile source;
    source.type = SpecialBlockType::ColorBox;
    source.candyColor = CandyColor::Red;
    source.ShoeBoxCountMin = 1;
    source.ShoeBoxCountMax = 3;
    source.MusicalNoteNum = 4;
    source.CloudCreaterDirection = 5;
    source.generatorPerfumeType = GeneratorPerfumeType::LeftTop;
    source.elementType = ElementType::Lawn;
    source.teleportType = TeleportType::PassTo;
    source.teleportIndex = 5;
    source.isGenerator = true;
    source.availableGeneratorTypes = {GeneratorType::Red};
    source.availableGeneratorTypesWeighting = {2};
    source.availableGeneratorTypesWeightingSpecial = {true};
    source.coverBreaking = true;
    source.rightBorder = true;

    // Copying through a pointer takes the fields of the source but not its type. The type comes
    // from the second argument, whose default is Snow, so the copy of a ColorBox turns into Snow.
    const SpecialBlockTile copy(&source);
    EXPECT_EQ(copy.ShoeBoxCountMin, 1);
    EXPECT_EQ(copy.ShoeBoxCountMax, 3);
    EXPECT_EQ(copy.candyColor, CandyColor::Red);
    EXPECT_EQ(copy.MusicalNoteNum, 4);
    EXPECT_EQ(copy.CloudCreaterDirection, 5);
    EXPECT_EQ(copy.generatorPerfumeType, GeneratorPerfumeType::LeftTop);
    EXPECT_EQ(copy.type, SpecialBlockType::Snow);
    EXPECT_EQ(copy.elementType, ElementType::Lawn);
    EXPECT_EQ(copy.teleportIndex, 5);
    EXPECT_TRUE(copy.isGenerator && copy.rightBorder);
    EXPECT_EQ(copy.availableGeneratorTypesWeighting, (std::vector<float>{2}));
    // Two things stay behind on purpose of the copy rule: the special weighting flags and the
    // coverBreaking mark. The ordinary weights just above are carried over.
    EXPECT_TRUE(copy.availableGeneratorTypesWeightingSpecial.empty());
    EXPECT_FALSE(copy.coverBreaking);

    // The source may be of another cell class. The new cell then takes over the shared fields,
    // here the generator types, and gets its own type from the second argument.
    const CandyTile other(&source, CandyType::Changeable);
    EXPECT_EQ(other.type, CandyType::Changeable);
    EXPECT_EQ(other.availableGeneratorTypes, source.availableGeneratorTypes);
    // A null source is allowed and gives a cell with default fields. The temporaries below use
    // this to build a block from its type alone.
    const CandyTile fromNothing(nullptr);
    EXPECT_EQ(fromNothing.elementType, ElementType::None);
    EXPECT_TRUE(SpecialBlockTile(nullptr, SpecialBlockType::Phonograph).IsUnbreakable());
    EXPECT_FALSE(SpecialBlockTile(nullptr, SpecialBlockType::Snow).IsUnbreakable());
}

TEST(Game_Match3LevelFile, ElementFamilies)
{
    // Stages of one element count as the same family, whichever of the two arguments has the
    // higher stage.
    EXPECT_TRUE(ElementTypeUtils::IsSame(ElementType::Ice3, ElementType::Ice));
    EXPECT_TRUE(ElementTypeUtils::IsSame(ElementType::Lawn, ElementType::Lawn2));
    EXPECT_FALSE(ElementTypeUtils::IsSame(ElementType::Ice, ElementType::Lawn));
    // The number follows the stage: 3 for Ice3 and 2 for Lawn2. An element without a numbered
    // stage gives 1, and so does None, so a result of 1 doesn't prove that the cell holds an
    // element.
    EXPECT_EQ(ElementTypeUtils::GetExplosionTimes(ElementType::Ice3), 3);
    EXPECT_EQ(ElementTypeUtils::GetExplosionTimes(ElementType::Lawn2), 2);
    EXPECT_EQ(ElementTypeUtils::GetExplosionTimes(ElementType::Cotton), 1);
    EXPECT_EQ(ElementTypeUtils::GetExplosionTimes(ElementType::None), 1);
}

} // namespace
