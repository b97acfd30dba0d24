// The story conversations between Jamie and Kelly (form 10085), and the choice of which one plays: the two
// star-cost stories take the place of the story asked for once the home land has had more than 5 and then
// more than 11 stars spent on it, each once.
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

    struct Data
    {
        std::function<void()> StartAction;
        int SceneId = 0;
        int clothLevel = 1;
        UIConversationStoryType type = UIConversationStoryType::Default;
    };

    // The story that plays for a request with `spent` stars spent in the home land (the flags as stored).
    static UIConversationStoryType Choose(UIConversationStoryType requested, int spent, bool costStar6Played,
                                          bool costStar12Played);
    // Chooses and opens the story; a star-cost story is marked played once its form opens. False when
    // nothing opened (the `Default` request, or the form is not in the game): the caller goes on itself.
    static bool TryOpenUIConversationStory(std::function<void()> startAction, int clothLevel,
                                           UIConversationStoryType type);
};

} // namespace Quindle
