// The short pop-up after a store or waiter milestone (form 10043): the store's or the waiter's picture, the
// new look's icon, the waiter's goods and what was gained ("+120%").
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene2d/Sprite.h"
#include "engine/time/TimerService.h"
#include "game/ui/BaseDialog.h"

namespace engine::ui
{
class Image;
class Text;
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

class StoreLevelUpPoint : public BaseDialog
{
public:
    static constexpr int SoundId = 2037;
    static void BuildLayout(engine::GameObject& root);

    engine::Ref<engine::ui::Image> picImg, iconImg, waiterProductImg;
    engine::Ref<engine::ui::Text> txtShow;
    engine::SpritePtr storeSprite, waiterSprite;
    StoreLevelUpPointData UserData;

protected:
    void OnOpen(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;

private:
    engine::TimerHandle timer;
};

} // namespace Quindle
