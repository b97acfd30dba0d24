// The main screen's no-ads offer: from the second world level on, every dismissed interstitial after the
// first of a level either opens the no-ads dialog (the very first time) or slides this button in for a while.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventManager.h"

namespace Quindle
{

class IAPGuideBtn : public engine::Component
{
public:
    static constexpr float ShowSeconds = 9;

    // The offer button of the world's main form, while there is one.
    static IAPGuideBtn* OnMainForm() { return s_current.Get(); }

    int TempLevelSave = 0;
    engine::Ref<engine::ui::RectTransform> rectTransf;
    engine::Vector2 hideVect2{-56, 200};
    engine::Vector2 showVect2{60, 200};
    engine::Ref<engine::Transform> shakeIcon;

    // Counts one dismissed interstitial.
    void OnInterstitialDismissedFuc();
    void OnIAPGuideBtnClick();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnBecomeVip(const EventArgList&);
    void ShowAnimation();

    EventManager::EventDelegate m_becomeVip;
    static inline engine::Ref<IAPGuideBtn> s_current;
};

} // namespace Quindle
