// The free box's result (form 10036): "+N" cash or diamonds and a collect button. Collect shows an
// interstitial when one is due and then pays: the amount is credited and saved at once and its icons fly
// to the counter; the caller's collect action runs after. One payment per opening.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/meta/rewards/CongtatulationsData.h"
#include "game/ui/BaseDialog.h"

namespace Quindle
{

class UICongtatulations : public BaseDialog
{
public:
    static void BuildLayout(engine::GameObject& root);

    // The icon of each kind, by kind − 1 (cash, diamonds); the one of the opening's kind shows.
    engine::Ref<engine::GameObject> m_CongtatulationsSprites[2];
    engine::Ref<engine::ui::Text> m_CountText;
    engine::Ref<engine::ui::Button> m_CollectBtn;
    CongtatulationsData m_CurCongtatulationsData;

    void OnClickCollect();
    // Closes the form and pays, once.
    void GiveAward();
    bool Rewarded() const { return mRewarded; }

protected:
    void OnInit(const framework::UserData& userData) override;
    void OnOpen(const framework::UserData& userData) override;

private:
    bool mRewarded = false;
    bool m_collecting = false;
};

} // namespace Quindle
