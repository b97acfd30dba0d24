// Which story plays.
#include "game/meta/homeland/UIConversationStoryChoice.h"

#include "framework/setting/SettingManager.h"
#include "game/core/ProxyManager.h"
#include "game/meta/homeland/HomeLandManager.h"
#include "game/ui/UIComponentExtend.h"

namespace Quindle
{

UIConversationStoryType UIConversationStoryChoice::Choose(UIConversationStoryType requested, int spent,
                                                          bool costStar6Played, bool costStar12Played)
{
    if (spent > 5 && !costStar6Played) return UIConversationStoryType::CostStar_6;
    if (spent > 11 && !costStar12Played) return UIConversationStoryType::CostStar_12;
    return requested;
}

bool UIConversationStoryChoice::TryOpenUIConversationStory(std::function<void()> startAction, int clothLevel,
                                                           UIConversationStoryType type)
{
    const HomeLandProxy* proxy = HomeLandManager::Proxy();
    framework::SettingManager& settings = ProxyManager::Settings();
    const UIConversationStoryType chosen =
        Choose(type, proxy ? proxy->Model().TotalSpendStarCount : 0, settings.GetBool(CostStar6Key),
               settings.GetBool(CostStar12Key));
    if (chosen == UIConversationStoryType::Default) return false;
    Data data{std::move(startAction), static_cast<int>(chosen), clothLevel, chosen};
    if (!UIComponentExtend::OpenIfBuilt(FormId, framework::UserData(std::move(data)))) return false;
    // Marked only once it shows: a story whose form is missing is not lost.
    if (chosen == UIConversationStoryType::CostStar_6) settings.SetBool(CostStar6Key, true);
    if (chosen == UIConversationStoryType::CostStar_12) settings.SetBool(CostStar12Key, true);
    return true;
}

} // namespace Quindle
