// The tip that a line's level reached a milestone (form 10041): the new stage's picture and what its goods
// now sell for, or the porter's and overseer's new look.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/world/lines/CBeltUpgradeHelper.h"
#include "game/world/widgets/MilestoneTip.h"

namespace engine::ui
{
class Image;
} // namespace engine::ui

namespace Quindle
{

struct CBeltLevelUpPointData
{
    CBeltUpgradeCellType Type = CBeltUpgradeCellType::CBelt;
    std::string IconName;
    std::string ShowStr;
};

class CBeltLevelUpPoint : public MilestoneTip
{
public:
    static void BuildLayout(engine::GameObject& root);

    engine::Ref<engine::ui::Image> picImg;
    engine::Ref<engine::ui::Image> iconImg;
    std::string cbeltSprite = "coin";
    std::string aiporterSprite = "badge_blue";
    std::string overseerSprite = "badge_gold";
    CBeltLevelUpPointData UserData;

protected:
    void OnOpen(const framework::UserData& userData) override;
};

} // namespace Quindle
