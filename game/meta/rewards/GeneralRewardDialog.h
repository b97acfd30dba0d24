// The general reward dialog (form 10103): "+N" of one item, popping in over an optional dark mask; its close,
// however it comes, pays the item when asked to and runs the caller's close action. Opened only through
// `MessageManager::GeneralRewardDialog`.
#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/GeneralRewardData.h"
#include "game/ui/UGuiForm.h"

namespace Quindle
{

class GeneralRewardDialog : public UGuiForm
{
public:
    static constexpr float PopSeconds = 0.3f;
    static constexpr float MaskAlpha = 0.9f;

    static void BuildLayout(engine::GameObject& root);

    engine::Ref<engine::ui::Image> imgIcon;
    engine::Ref<engine::ui::Graphic> Mask;
    engine::Ref<engine::Transform> container;
    engine::Ref<engine::ui::Text> textCount;

    const GeneralRewardData* Data() const { return generalRewardData.get(); }

    // The get button: the caller's click action, then the close (which pays).
    void OnClickGet();

protected:
    void OnOpen(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;

private:
    std::shared_ptr<GeneralRewardData> generalRewardData;
    engine::Tween m_pop, m_fade;
};

} // namespace Quindle
