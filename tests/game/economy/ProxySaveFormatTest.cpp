// The stored JSON of the models: members in their stored order, defaults for missing members, stable
// round trips, and damaged saves kept aside while the proxy starts from its default.
#include "EconomyFixture.h"

#include "game/core/ModelJson.h"
#include "game/economy/BuildingModel.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/UserProxy.h"

using namespace Quindle;
using economy_test::EconomyTest;

namespace
{

// Three of the tests turn models into text and back through ModelJson alone, without starting the
// game. The two on damaged saves go through the store instead: they put raw text under a proxy's
// key, call Start(), and then look at the loaded proxy and at the key the bad text was moved to.
// The order counts there, since the proxies read their saves during the start. Errors logged on
// the way are gathered by LogCapture, which has to exist before Start().
class Game_ProxySaveFormat : public EconomyTest
{
};

// Gathers errors for as long as it lives. The hook holds a pointer to this object, so it must stay
// where it was made; the destructor's body removes the hook before lines is destroyed.
struct LogCapture
{
    LogCapture()
    {
        id = engine::Log::AddHook(
            [this](engine::LogLevel level, std::string_view message, std::string_view)
            {
                // Lower levels are dropped, so the size of lines is a count of errors. The message
                // is only a view, and emplace_back makes the copy that outlives the call.
                if (level >= engine::LogLevel::Error) lines.emplace_back(message);
            });
    }
    ~LogCapture() { engine::Log::RemoveHook(id); }
    int id = 0;
    std::vector<std::string> lines;
};

} // namespace

TEST_F(Game_ProxySaveFormat, MembersAreStoredInOrderAndMissingOnesKeepTheirDefaults)
{
    UserModel model;
    model.Level = 4;
    const std::string text = ModelJson::ToText(model);
    // rfind from position 0 can match only at the very start, so 0 means the text begins with
    // these two members in this order. MaxLevel was never set and is still written, as 0.
    EXPECT_EQ(text.rfind("{\"Level\":4,\"MaxLevel\":0,", 0), 0u) << text;
    EXPECT_NE(text.find("\"LevelIncome\":null"), std::string::npos) << "an absent list is null";

    const UserModel old = ModelJson::FromText<UserModel>(R"({"Level":2,"Diamond":7})", "UserProxy");
    EXPECT_EQ(old.Level, 2);
    EXPECT_EQ(old.Diamond, 7);
    EXPECT_TRUE(old.IsShake) << "missing from an older save: the constructor's value";
    EXPECT_TRUE(old.IsShowStarPop);
    EXPECT_FALSE(old.PossesSkins.has_value());
}

TEST_F(Game_ProxySaveFormat, WriteReadWriteGivesTheSameText)
{
    ItemModel items;
    // 123456789012345678 lies above 2^53 and has no exact double, so a trip through floating point
    // would change its last digits. The second item covers a negative count and a zero amount.
    items.items = {{1, 5, engine::Decimal::Parse("123456789012345678")}, {1001, -3, engine::Decimal(0)}};
    const std::string once = ModelJson::ToText(items);
    // Comparing the two texts checks the values and the member order at once.
    EXPECT_EQ(ModelJson::ToText(ModelJson::FromText<ItemModel>(once, "ItemProxy")), once);
    EXPECT_NE(once.find("123456789012345678"), std::string::npos) << "whole amounts are exact";

    BuildingModel building;
    building.Buildings = std::vector<BuildingData>{BuildingData::Create(3, {2}, {1}, {engine::Decimal(12)})};
    building.WorkerRealCreateProductMap = std::map<std::string, std::string>{{"2_1002", "1012"}};
    // Amounts paid towards high floors pass 32 bits.
    building.UnlockBuildings = std::vector<UnlockBuildingData>{{1700, 12345678901234LL, false}};
    const std::string text = ModelJson::ToText(building);
    EXPECT_EQ(ModelJson::ToText(ModelJson::FromText<BuildingModel>(text, "B")), text);
    EXPECT_EQ((*ModelJson::FromText<BuildingModel>(text, "B").UnlockBuildings)[0].paid, 12345678901234LL);
    // An older save wrote the amount as a float; a whole one reads, a broken one is an error naming its
    // place.
    const auto fromFloat =
        ModelJson::FromText<BuildingModel>(R"({"UnlockBuildings":[{"id":1,"paid":3e10}]})", "B");
    // 3e10 is a floating-point token with a whole value, and 30000000000 is also past 32 bits, so
    // this covers both the conversion and the width.
    EXPECT_EQ((*fromFloat.UnlockBuildings)[0].paid, 30000000000LL);
    // Caught by hand because the message matters as well as the type: it has to name the member
    // that could not be read.
    try
    {
        (void)ModelJson::FromText<BuildingModel>(R"({"UnlockBuildings":[{"id":1,"paid":1.5}]})", "B");
        ADD_FAILURE() << "a part of a coin is no paid amount";
    }
    catch (const ModelJsonError& e)
    {
        EXPECT_NE(std::string(e.what()).find("paid"), std::string::npos) << e.what();
    }
}

TEST_F(Game_ProxySaveFormat, BuildingModelsAreStoredTwiceAndReadFromEitherName)
{
    BuildingModel model;
    model.UnlockedItemIds = std::vector<int>{4, 5};
    // Parsed again so the two names are compared by value, wherever they stand in the text.
    const auto json = nlohmann::json::parse(ModelJson::ToText(model));
    EXPECT_EQ(json["UnlockedItemIds"], json["m_unlockedItemIds"]);

    const auto fieldsOnly = ModelJson::FromText<BuildingModel>(R"({"m_unlockedItemIds":[7]})", "B");
    // ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(fieldsOnly.UnlockedItemIds);
    EXPECT_EQ(*fieldsOnly.UnlockedItemIds, std::vector<int>{7});
    const auto both =
        ModelJson::FromText<BuildingModel>(R"({"UnlockedItemIds":[1],"m_unlockedItemIds":null})", "B");
    ASSERT_TRUE(both.UnlockedItemIds) << "the second name does not undo the first";
    EXPECT_EQ(*both.UnlockedItemIds, std::vector<int>{1});
}

TEST_F(Game_ProxySaveFormat, ADamagedSaveIsKeptAsideAndTheProxyStartsFromItsDefault)
{
    struct Case
    {
        const char* text;
        const char* fault; // part of the logged message
    };
    // In order: a text cut short, a root that is no object, a word for a number, a whole number
    // far past 32 bits, a bad element inside a list (index 1 is the "x"), and a 1 where only true
    // or false will do.
    const std::vector<Case> cases = {
        {R"({"Level":3,"Diamond":)", "line 1"},
        {R"([1,2,3])", "expected an object"},
        {R"({"Level":"three"})", "UserProxy.Level: expected a whole number"},
        {R"({"Level":1e12})", "UserProxy.Level"},
        {R"({"PossesSkins":[11,"x"]})", "UserProxy.PossesSkins[1]"},
        {R"({"IsShake":1})", "UserProxy.IsShake: expected true or false"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        // Without this the backup of the previous case would still hold the name
        // UserProxy.damaged, and this case's text would be kept under another one.
        engine::Preferences::DeleteAll();
        Put("UserProxy", c.text);
        // A sound save beside the damaged one, to show that the fault stays with its own key.
        Put("ItemProxy", R"({"items":[{"itemId":1,"count":9,"decimalCount":9}]})");
        // Made before Start(), where the fault is logged, and anew for each case, so the count of
        // one below starts from zero.
        LogCapture log;
        Start();
        UserProxy& user = *ProxyManager::Get<UserProxy>();
        EXPECT_TRUE(user.IsNewUser());
        EXPECT_EQ(user.Level(), 1);
        EXPECT_EQ(Text("UserProxy.damaged"), c.text) << "the damaged text is kept";
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("'UserProxy'"), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(c.fault), std::string::npos) << log.lines[0];
        EXPECT_EQ(ProxyManager::Get<ItemProxy>()->ItemDecimalCount(1), engine::Decimal(9))
            << "nothing else is lost";
        // By now the default has been written under UserProxy, so Level reads as 1 from the store
        // while the backup still holds the old text.
        Restart();
        EXPECT_EQ(Text("UserProxy.damaged"), c.text) << "the backup survives the default's write";
        EXPECT_EQ(Json("UserProxy")["Level"], 1);
    }
}

TEST_F(Game_ProxySaveFormat, ASecondDamagedSaveGetsItsOwnBackup)
{
    // The first backup name is already taken, so the new text has to go to the numbered one and
    // leave "older" alone.
    Put("ItemProxy.damaged", "older");
    Put("ItemProxy", "{broken");
    Start();
    EXPECT_EQ(Text("ItemProxy.damaged"), "older");
    EXPECT_EQ(Text("ItemProxy.damaged.2"), "{broken");
}
