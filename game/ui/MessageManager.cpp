// The toast opener.
#include "game/ui/MessageManager.h"

#include "framework/ui/UIManager.h"
#include "game/core/UIServices.h"
#include "game/ui/GeneralRewardData.h"
#include "game/ui/UIComponentExtend.h"

namespace Quindle
{

// Without a UI manager the message is dropped silently; nothing keeps it for later.
void MessageManager::Toast(const std::string& msg)
{
    if (framework::UIManager* ui = UIServices::UI())
        UIComponentExtend::OpenUIForm(*ui, UIFormType::GlobalToast, framework::UserData(msg), true);
}

void MessageManager::GeneralRewardDialog(int itemId, int count, bool putin, std::function<void()> click,
                                         std::function<void()> close, bool show)
{
    framework::UIManager* ui = UIServices::UI();
    // Leaves before `Create`, so no reward data are taken from the pool. Neither `click` nor
    // `close` runs then, and nothing is paid: a caller must not wait for `close` to go on when
    // there is no UI.
    if (!ui) return;
    UIComponentExtend::OpenUIForm(*ui, UIFormType::GeneralReward,
                                  framework::UserData(GeneralRewardData::Create(
                                      itemId, count, putin, std::move(click), std::move(close), show)),
                                  true);
}

} // namespace Quindle
