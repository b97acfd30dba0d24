// The sign-in dialog (form 10032): the seven days as a strip of cells with a marker over today's, and below
// it today's claim cards. An unsigned day 1 to 6 offers the advert's (or a video ticket's) larger prize
// beside the plain claim; a day claimed plainly still offers the advert's; a doubled day counts down to the
// next; day 7 is claimed only with an advert or a ticket. Every claim pays at once, saved before the prizes
// fly, and closes the dialog. Closing an unsigned day 1 to 6 claims it plainly.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/TextId.h"
#include "game/ui/BaseDialog.h"

namespace Quindle
{

class SingleV2Cell;
class SignInClaimCard;
struct SignInV2Data;

class SignInV2Dialog : public BaseDialog
{
public:
    static constexpr const char* AdPlacement = "success_daily_check_R";
    static constexpr const char* SourceAuto = "daily_auto";
    static constexpr const char* SourceHome = "home_icon";
    // The form that shows props prizes and puts them in the player's collection.
    static constexpr int PropsRewardForm = 10047;
    static constexpr int ToastForm = 10004;

    struct Data
    {
        std::string Source;
    };

    static void BuildLayout(engine::GameObject& root);

    std::vector<engine::Ref<SingleV2Cell>> CellList;
    engine::Ref<engine::ui::Text> SubTitle;
    engine::Ref<engine::ui::RectTransform> ArrowImage;
    engine::Ref<SignInClaimCard> SingleCard, FirstSmallCard, SecondSmallCard;
    Data UserData;

    void OnClickNormalBtn();
    void OnClickAdBtn();
    void OnClickTicketBtn();
    void OnClickClose();
    // The advert was watched (the advert's reward callback).
    void OnAdRewarded();
    // Signs today's day and pays its prizes (the advert's amounts when doubled), then closes.
    void GetPrize(bool isDouble);
    void RefreshUI();
    void ShowScaleAnimation() {}

    // Whether today's prizes hold an overseer that the player cannot try yet (the first floor).
    static bool OverseerLocked();
    // Whether every prize of the entry can be paid now: a prop needs the props reward form.
    static bool CanPay(const SignInV2Data& entry);
    // What this dialog paid since it opened (the run report and the tests read it).
    int Claims() const { return m_claims; }

protected:
    void OnOpen(const framework::UserData& data) override;
    void OnCompleteScale() override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;

private:
    void RefreshCard();
    void RefreshArrow();
    void ClickNormalAction();
    void RecordShow();
    void CloseNow();
    static void Toast(TextId text);

    int m_claims = 0;
    bool m_closing = false;
};

} // namespace Quindle
