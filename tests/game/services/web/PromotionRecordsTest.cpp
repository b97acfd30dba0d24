// The promotion service's records: written in their declared order, read back by their keys, and refused
// with the field named when a value has the wrong type.
#include <gtest/gtest.h>

#include "game/services/web/PromotionRecords.h"

using namespace Quindle;

// Checks the records' JSON form in both directions: ToString against exact text, and FromString
// against good, unknown and badly typed input. A failed FromString gives a result that tests false
// and puts its reason in the error string, which begins with the path of the field or with what is
// wrong with the whole text.
TEST(Game_PromotionRecords, WriteInDeclaredOrderAndReadBack)
{
    PromotionGetReward reward;
    reward.remain_chance = 2;
    reward.message = "ok";
    // The empty braces fill the aggregate's first part, which has no key in the text; the strings
    // are reward, value and reward_zh.
    reward.rewards_list.push_back(RewardsList{{}, "coin", "100", "金币"});
    reward.error_code = 0;
    const std::string text = reward.ToString();
    // The match is exact, so indentation by four spaces, key order and unescaped Chinese
    // characters all count.
    EXPECT_EQ(text, "{\n"
                    "    \"remain_chance\": 2,\n"
                    "    \"message\": \"ok\",\n"
                    "    \"rewards_list\": [\n"
                    "        {\n"
                    "            \"reward\": \"coin\",\n"
                    "            \"value\": \"100\",\n"
                    "            \"reward_zh\": \"金币\"\n"
                    "        }\n"
                    "    ],\n"
                    "    \"error_code\": 0\n"
                    "}");
    std::string error;
    const auto back = PromotionGetReward::FromString(text, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->ToString(), text);

    // An empty record writes every field.
    EXPECT_EQ(PromotionInfoUpload{}.ToString(),
              "{\n    \"address\": \"\",\n    \"email\": \"\",\n    \"name\": \"\",\n    \"phone\": \"\",\n  "
              "  \"uid\": \"\"\n}");
}

TEST(Game_PromotionRecords, UnknownKeysAreIgnoredAndWrongTypesNamed)
{
    std::string error;
    const auto promotion = Promotion::FromString(
        R"({"error_code": 0, "extra": [1], "promotion_list": [{"name": "spring", "id": 4, "more": true}]})",
        error);
    ASSERT_TRUE(promotion) << error;
    ASSERT_EQ(promotion->promotion_list.size(), 1u);
    EXPECT_EQ(promotion->promotion_list[0].name, "spring");
    EXPECT_EQ(promotion->promotion_list[0].id, 4);
    // A key that is absent is no error: the field keeps its default.
    EXPECT_EQ(promotion->message, "");

    // List positions count from zero, so a bad id in the second entry is promotion_list[1].id.
    // 3000000000 is beyond the 32-bit maximum of 2147483647 and is refused, not wrapped.
    const std::pair<const char*, const char*> bad[] = {
        {R"({"promotion_list": [{"id": 1}, {"id": "2"}]})", "promotion_list[1].id"},
        {R"({"error_code": 3000000000})", "error_code"},
        {R"({"message": 5})", "message"},
        {R"([1, 2])", "not an object"},
        {R"({"error_code": )", "not JSON"},
    };
    for (const auto& [text, field] : bad)
    {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Promotion::FromString(text, error));
        // The field named first; text the parser cannot read says where it stopped after "not JSON".
        EXPECT_EQ(error.rfind(field, 0), 0u) << error;
    }
    const auto participants =
        Participants::FromString(R"({"participants_list": [{"user": 7, "reward": "gift"}]})", error);
    ASSERT_TRUE(participants) << error;
    EXPECT_EQ(participants->participants_list[0].user, 7);
}
