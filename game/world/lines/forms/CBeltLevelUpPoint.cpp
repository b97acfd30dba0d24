// The line's milestone tip.
#include "game/world/lines/forms/CBeltLevelUpPoint.h"

#include "engine/ui/Image.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/world/media/WorldArt.h"

namespace Quindle
{

// Fills the tip when it opens by copying the passed data and choosing its pictures and text by the
// kind of upgrade.
void CBeltLevelUpPoint::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    // Data of another type is passed over, and UserData keeps its earlier values. The copy means
    // the form does not depend on the caller's object afterwards.
    if (const auto* data = framework::UserDataAs<CBeltLevelUpPointData>(userData)) UserData = *data;
    // Goods pictures are the world's; the agents' stage pictures are the screens' own.
    if (engine::ui::Image* pic = picImg.Get())
        pic->sprite = UserData.Type == CBeltUpgradeCellType::CBelt ? WorldArt::Get(UserData.IconName)
                                                                   : UIAtlasSprites::Get(UserData.IconName);
    if (engine::ui::Image* icon = iconImg.Get())
        icon->sprite =
            UIAtlasSprites::Get(UserData.Type == CBeltUpgradeCellType::CBelt      ? cbeltSprite
                                : UserData.Type == CBeltUpgradeCellType::AIPorter ? aiporterSprite
                                                                                  : overseerSprite);
    ShowLine(UserData.ShowStr);
}

} // namespace Quindle
