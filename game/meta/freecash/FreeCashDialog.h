// The free cash dialog (form 10028): it pays its amount the moment it opens, with the cash flying to the
// counter, and offers the same amount once more for a rewarded advert. Closing it hides the free cash
// button for a minute.
#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseDialog.h"

namespace Quindle
{

class ButtonAd;
class World;

class FreeCashDialog : public BaseDialog
{
public:
    static constexpr const char* AdPlacement = "success_free_cash_R";

    struct Data
    {
        std::int64_t cashNum = 0;
    };

    static void BuildLayout(engine::GameObject& root);

    engine::Ref<engine::ui::Text> cashText;
    engine::Ref<ButtonAd> adButton;
    Data userData;

    // The advert was watched: the form closes at once and the amount is paid a second time.
    void OnAdRewarded();
    void OnClickClose();

    // What this dialog has paid since it opened (the run report and the tests read it).
    int Payments() const { return m_payments; }

protected:
    void OnOpen(const framework::UserData& data) override;

private:
    void Pay();
    // The main form's free-cash button of `world` hides for a while.
    static void HideButtonForAWhile(World* world);

    int m_payments = 0;
    bool m_done = false;
};

} // namespace Quindle
