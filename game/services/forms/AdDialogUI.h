// The small advert prompt: a description, a button that shows the advert, and a close button.
#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/services/ads/AdFormsData.h"
#include "game/ui/BaseDialog.h"

namespace Quindle
{

// Form 10018, opened with an AdDialogData.
class AdDialogUI : public BaseDialog
{
public:
    static void BuildLayout(engine::GameObject& root);

    engine::Ref<engine::ui::Text> desText;
    engine::Ref<engine::ui::Text> adText;

    // Each runs the opener's action, then closes.
    void OnClickAd();
    void OnClickClose();
    const std::optional<AdDialogData>& Data() const { return adDialogData; }

protected:
    void OnOpen(const framework::UserData& userData) override;

private:
    std::optional<AdDialogData> adDialogData;
};

} // namespace Quindle
