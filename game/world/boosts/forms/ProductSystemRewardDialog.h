// The reward box's offer (form 10081): a free overseer or a free porter for three minutes, for a rewarded
// advert; the dialog calls back into the box, which grants it or goes.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/EventArg.h"
#include "game/ui/BaseDialog.h"

namespace Quindle
{

class ProductSystemRewardDialog : public BaseDialog
{
public:
    enum class RewardType
    {
        Overseer = 0,
        AIPorter = 1,
    };
    struct Data
    {
        std::function<void()> CloseAction;
        std::function<void()> ADAction;
        RewardType Type = RewardType::Overseer;
    };

    static void BuildLayout(engine::GameObject& root);
    static const char* PlacementOf(RewardType type);
    // The offers' button pulse (this dialog's and the price wheel's): the running one stops; a button that
    // shows scales from 1 to 1.1 in 0.35 s and back, for ever.
    static void ShowBtnAnimation(engine::ui::Button* button, engine::Tween& sequence);

    engine::Ref<engine::ui::Button> btnAd, btnStartProduction;
    engine::Ref<engine::ui::Text> txtTitle, txtNum;
    engine::Ref<engine::GameObject> GreenLook, BlueLook;
    engine::Ref<engine::ui::Graphic> Bubble;
    Data UserData;

    void RefreshUI();
    void FreshAdBtn(const EventArgList& args = {});
    void OnDecline();

protected:
    void OnInit(const framework::UserData& userData) override;
    void OnOpen(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;

private:
    void OnAdClick();

    engine::Tween AdBtnSeque;
    bool m_adReady = false;
    bool m_done = false;
};

} // namespace Quindle
