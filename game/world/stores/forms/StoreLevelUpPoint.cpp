// The store milestone pop-up.
#include "game/world/stores/forms/StoreLevelUpPoint.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Quindle
{

// Copies the opening payload into UserData, then fills the pictures from it, hides the goods
// picture when no goods sprite came, and hands the gain text to ShowLine.
void StoreLevelUpPoint::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    // When the payload yields no such data, UserData keeps its former values and the pop-up shows
    // those.
    if (const auto* data = framework::UserDataAs<StoreLevelUpPointData>(userData)) UserData = *data;
    if (engine::ui::Image* pic = picImg.Get())
        pic->sprite = UserData.IsStoreOrWaiterLevelUp ? storeSprite : waiterSprite;
    if (engine::ui::Image* icon = iconImg.Get()) icon->sprite = UserData.IconSprite;
    if (engine::ui::Image* goods = waiterProductImg.Get())
    {
        goods->GetGameObject().SetActive(UserData.WaiterProductSpirte != nullptr);
        if (UserData.WaiterProductSpirte) goods->sprite = UserData.WaiterProductSpirte;
    }
    ShowLine(UserData.ShowStr);
}

} // namespace Quindle
