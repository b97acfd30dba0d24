// Which story plays.
#include "game/meta/homeland/UIConversationStoryChoice.h"

#include "framework/setting/SettingManager.h"
#include "game/core/ProxyManager.h"
#include "game/meta/homeland/HomeLandManager.h"
#include "game/ui/UIComponentExtend.h"

namespace Quindle
{

// Decides which story conversation plays and opens its form. Choose is a plain function of the
// request, the stars spent and a lookup of told stories, so it touches no settings itself;
// TryOpenUIConversationStory feeds it the real values, opens the result and then sets the flag
// that SeenKey names.
const char* UIConversationStoryChoice::SeenKey(UIConversationStoryType type)
{
    switch (type)
    {
    case UIConversationStoryType::FirstEnter:
        return FirstEnterKey;
    case UIConversationStoryType::LevelPass_1:
        return LevelPassKey;
    case UIConversationStoryType::CostStar_6:
        return CostStar6Key;
    case UIConversationStoryType::CostStar_12:
        return CostStar12Key;
    default:
        return nullptr;
    }
}

UIConversationStoryType
UIConversationStoryChoice::Choose(UIConversationStoryType requested, int spent,
                                  const std::function<bool(UIConversationStoryType)>& seen)
{
    // The lower threshold is tested first: with 14 stars spent and neither story told, this one
    // plays now and CostStar_12 at a later request. Both tests come before the request is looked
    // at, so a due story plays even when `Default` was asked for.
    if (spent > 5 && !seen(UIConversationStoryType::CostStar_6)) return UIConversationStoryType::CostStar_6;
    if (spent > 11 && !seen(UIConversationStoryType::CostStar_12))
        return UIConversationStoryType::CostStar_12;
    if (requested != UIConversationStoryType::Default && seen(requested))
        return UIConversationStoryType::Default;
    return requested;
}

bool UIConversationStoryChoice::TryOpenUIConversationStory(std::function<void()> startAction, int clothLevel,
                                                           UIConversationStoryType type)
{
    const HomeLandProxy* proxy = HomeLandManager::Proxy();
    framework::SettingManager& settings = ProxyManager::Settings();
    const auto seen = [&settings](UIConversationStoryType story)
    {
        const char* key = SeenKey(story);
        // A story without a key counts as not told.
        return key && settings.GetBool(key);
    };
    // Without a proxy the stars count as 0, so neither star-cost story can come due.
    const UIConversationStoryType chosen = Choose(type, proxy ? proxy->Model().TotalSpendStarCount : 0, seen);
    if (chosen == UIConversationStoryType::Default) return false;
    Data data{std::move(startAction), static_cast<int>(chosen), clothLevel, chosen};
    // On a false return this function has not run startAction itself.
    if (!UIComponentExtend::OpenIfBuilt(FormId, framework::UserData(std::move(data)))) return false;
    // Marked only once it shows: a story whose form is missing is not lost.
    if (const char* key = SeenKey(chosen)) settings.SetBool(key, true);
    return true;
}

} // namespace Quindle
