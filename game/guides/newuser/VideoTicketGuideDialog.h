// The video tickets explained, the first time the player runs out of them (form 10096): once per install.
#pragma once

#include "game/ui/BaseDialog.h"

namespace Quindle
{

class VideoTicketGuideDialog : public BaseDialog
{
public:
    static constexpr int FormId = 10096;
    // Opened without fields.
    struct Data
    {
    };
    // Which of the two openings asked for it (neither changes what it shows).
    enum class DialogType
    {
        SelectProduct = 0,
        SelectLevel = 1,
    };

    static void BuildLayout(engine::GameObject& root);
    void ClickClose();

    Data UserData;

protected:
    void OnOpen(const framework::UserData& userData) override;
};

} // namespace Quindle
