// The features' registry as the game fills it: every test hook the game has, found by its name or its prefix
// with the argument it takes; every link the tutorials and the features join by name, there with the
// signature its user asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/core/GuideLinks.h"
#include "game/core/TestHookList.h"
#include "game/startup/GameFeatures.h"

using namespace Quindle;

namespace
{

const TestHookList& Hooks()
{
    const TestHookList* hooks = GameFeatures::Registry().Find<TestHookList>();
    EXPECT_NE(hooks, nullptr);
    static const TestHookList none;
    return hooks ? *hooks : none;
}

} // namespace

TEST(Game_Features, EveryTestHookIsRegisteredOnce)
{
    std::vector<std::string> names;
    for (const TestHook& hook : Hooks().All())
        names.push_back(hook.name);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "a hook registered twice";
    std::vector<std::string> expected = {
        "video-advert",       "infinite-stack-offer",  "infinite-stack-pickup",
        "gift-balloon",       "conversation-story",    "line-manager",
        "first-look",         "picture-story",         "colour-bomb",
        "level-button-guide", "infinite-stack-notice", "scratch-card",
        "privacy-page",       "licence-page",          "feedback-page",
        "policy-panel",       "auto-collect-offer",    "offline-page",
        "props-draw",         "refill-lives",          "more-moves",
        "unlock-pad:",        "porter-leader"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}

TEST(Game_Features, AHookIsFoundByItsNameOrItsPrefixAndRefusesAnArgumentItCannotTake)
{
    struct Case
    {
        const char* text;
        // The hook found ("" for none) and whether it starts with the argument given.
        const char* hook;
        bool starts;
    };
    const Case cases[] = {
        {"props-draw", "props-draw", true},
        {"props-draw2", "", false},
        {"props", "", false},
        {"unlock-pad:12", "unlock-pad:", true},
        {"unlock-pad:99999", "unlock-pad:", true},
        {"unlock-pad:", "unlock-pad:", false},
        {"unlock-pad:0", "unlock-pad:", false},
        {"unlock-pad:100000", "unlock-pad:", false},
        {"unlock-pad:12x", "unlock-pad:", false},
        {"unlock-pad:-3", "unlock-pad:", false},
        {"unlock-pad", "", false},
    };
    for (const Case& c : cases)
    {
        std::string_view argument;
        const TestHook* hook = Hooks().Find(c.text, &argument);
        EXPECT_EQ(hook ? hook->name : "", c.hook) << c.text;
        const bool starts = hook && hook->start && hook->start(argument);
        EXPECT_EQ(starts, c.starts) << c.text;
    }
}

// A link asked for by another signature than it was added with would leave a tutorial step silently doing
// nothing: each one the joins ask for is there, and answers the signature they ask.
TEST(Game_Features, EveryGuideLinkIsThereWithTheSignatureItsUserAsks)
{
    const GuideLinks* links = GameFeatures::Registry().Find<GuideLinks>();
    ASSERT_NE(links, nullptr);
    EXPECT_TRUE(links->Find<engine::ui::RectTransform*()>("level button hand"));
    for (const char* name : {"sign-in dialog", "rank button", "task guide old save"})
        EXPECT_TRUE(links->Find<void()>(name)) << name;
    for (const char* name : {"home land step", "home land step closed"})
        EXPECT_TRUE(links->Find<void(int)>(name)) << name;
    EXPECT_EQ(links->Names().size(), 6u);
}
