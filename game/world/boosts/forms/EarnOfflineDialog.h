// The offline earnings dialog (form 10092): the cash the stage would have earned while the player was away,
// collected once, twice after a rewarded advert or three times for 40 diamonds.
#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseDialog.h"

namespace Quindle
{

struct EarnOfflineShowings
{
    int opened = 0;
    int payments = 0;
    std::int64_t paid = 0;
    std::int64_t awaySeconds = 0, earned = 0, playedSeconds = 0;
    std::int64_t reward = 0;
};

class EarnOfflineDialog : public BaseDialog
{
public:
    static constexpr int TripleDiamonds = 40;
    static constexpr int LeastReward = 100;
    static constexpr const char* AdPlacement = "success_offline_R";
    static constexpr const char* CounterKey = "offline_of_dialog_show";

    static void BuildLayout(engine::GameObject& root);

    // The reward for `awaySeconds` away from a stage that earned `earned` cash in `playedSeconds` of play.
    static std::int64_t RewardFor(std::int64_t awaySeconds, std::int64_t earned, std::int64_t playedSeconds);

    // The time away the dialog pays for; the offline notice sets it before it opens the dialog, which sets
    // it back to 0.
    static inline std::int64_t OfflineSeconds = 0;

    // What the dialogs of this run showed and paid (shown in the run report).
    using Showings = EarnOfflineShowings;
    static inline Showings Record;

    engine::Ref<engine::ui::Text> CoinText, TitleText, DescText, StartText, ThreeText;
    std::int64_t coin = 0;

    void CloseBtnClick();
    void ADsToClick();
    void DiamondToClick();
    // Paid already: the buttons do nothing more.
    bool Paid() const { return m_paid; }

protected:
    void OnInit(const framework::UserData& userData) override;
    void OnOpen(const framework::UserData& userData) override;

private:
    void Pay(int times, const char* btn);

    std::int64_t m_away = 0;
    bool m_paid = false;
    bool m_adPending = false;
};

} // namespace Quindle
