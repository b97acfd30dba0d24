// The saved game's messages, told through the toast over the launch page or the world.
#include "game/ui/NoticeBoard.h"

#include "engine/core/Log.h"
#include "framework/ui/UIManager.h"
#include "game/core/PlayerNotices.h"
#include "game/core/UIFormType.h"
#include "game/core/UIServices.h"
#include "game/localization/GameText.h"
#include "game/ui/MessageManager.h"
#include "game/ui/UIAssets.h"
#include "game/ui/UIComponentExtend.h"

namespace Quindle
{

void NoticeBoard::LateUpdate()
{
    framework::UIManager* ui = UIServices::UI();
    const bool standing = ui && (UIComponentExtend::HasUIForm(*ui, UIFormType::LaunchUI) ||
                                 UIComponentExtend::HasUIForm(*ui, UIFormType::UIMainForm));
    m_standingFrames = standing ? m_standingFrames + 1 : 0;
    if (!PlayerNotices::Pending() || m_standingFrames < SettleFrames) return;
    // One message at a time, and never over another toast: both would stand in the same place.
    const auto toastAsset = UIAssets::AssetNameOf(ToInt(UIFormType::GlobalToast));
    if (UIComponentExtend::HasUIForm(*ui, UIFormType::GlobalToast) ||
        (toastAsset && ui->IsLoadingUIForm(*toastAsset)))
        return;
    const TextId text = *PlayerNotices::Peek();
    // The texts come with the text table, a few frames into the start.
    if (!GameText::Has(text)) return;
    PlayerNotices::Pop();
    engine::Log::Info("The player is told: " + GameText::Get(text));
    MessageManager::Instance().Toast(GameText::Get(text));
}

} // namespace Quindle
