// The short pop-up after a store or waiter milestone (form 10043): the store's or the waiter's picture, the
// new look's icon, the waiter's goods and what was gained ("+120%").
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene2d/Sprite.h"
#include "game/world/widgets/MilestoneTip.h"

namespace engine::ui
{
class Image;
} // namespace engine::ui

namespace Quindle
{

struct StoreLevelUpPointData
{
    bool IsStoreOrWaiterLevelUp = true;
    engine::SpritePtr IconSprite;
    engine::SpritePtr WaiterProductSpirte;
    std::string ShowStr;
};

class StoreLevelUpPoint : public MilestoneTip
{
public:
    static void BuildLayout(engine::GameObject& root);

    engine::Ref<engine::ui::Image> picImg, iconImg, waiterProductImg;
    engine::SpritePtr storeSprite, waiterSprite;
    StoreLevelUpPointData UserData;

protected:
    void OnOpen(const framework::UserData& userData) override;
};

} // namespace Quindle
