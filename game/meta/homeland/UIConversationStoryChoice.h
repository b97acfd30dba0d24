// The story conversations between Jamie and Kelly (form 10085), and the choice of which one plays: the two
// star-cost stories take the place of the story asked for once the home land has had more than 5 and then
// more than 11 stars spent on it, each once. Every story is told once a save: the floors' own two (the first
// start's, a floor passed) as the star-cost ones, each marked in the settings store once it has shown.
#pragma once

#include <functional>

namespace Quindle
{

enum class UIConversationStoryType
{
    Default = 0,
    FirstEnter = 1,
    LevelPass_1 = 2,
    CostStar_6 = 3,
    CostStar_12 = 4,
};

struct UIConversationStoryChoice
{
    static constexpr int FormId = 10085;
    static constexpr const char* CostStar6Key = "GMDATA_isCostStar_6";
    static constexpr const char* CostStar12Key = "GMDATA_isCostStar_12";
    static constexpr const char* FirstEnterKey = "GMDATA_isFirstEnter";
    static constexpr const char* LevelPassKey = "GMDATA_isLevelPass_1";

    struct Data
    {
        std::function<void()> StartAction;
        int SceneId = 0;
        int clothLevel = 1;
        UIConversationStoryType type = UIConversationStoryType::Default;
    };

    // The key that marks a story told; none for `Default`.
    static const char* SeenKey(UIConversationStoryType type);
    // The story that plays for a request with `spent` stars spent in the home land, `seen` telling whether a
    // story has been told (the flags as stored): a star-cost story that has come due, else the one asked
    // for unless it has been told (then `Default`: nothing plays).
    static UIConversationStoryType Choose(UIConversationStoryType requested, int spent,
                                          const std::function<bool(UIConversationStoryType)>& seen);
    // Chooses and opens the story, which is marked told once its form opens. False when nothing opened (the
    // `Default` request, a story told before, or the form is not in the game): the caller goes on itself.
    static bool TryOpenUIConversationStory(std::function<void()> startAction, int clothLevel,
                                           UIConversationStoryType type);
};

} // namespace Quindle
