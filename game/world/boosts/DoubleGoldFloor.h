// The double-revenue floor beside a cash desk (a settlement clerk, the store's treasury): standing on it for
// a second takes the main screen's double-revenue boost; its mark says what that costs (a ticket or an
// advert, nothing the first time).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "game/core/EventArg.h"
#include "game/core/EventManager.h"
#include "game/world/boosts/DoubleRevenueButton.h"
#include "game/world/boosts/StandFill.h"

namespace Quindle
{

class DoubleGoldFloor : public engine::Component, public engine::TriggerListener
{
public:
    StandFill fill;
    engine::Ref<engine::GameObject> m_AdObj, m_Ticketobj;
    bool m_IsFree = false;
    Quindle::DoubleRevenueButtonState ButtonState() const { return doubleRevenueButtonState; }

    // The floor's look and volume under `parent` (a cash desk's template) at `localPosition`.
    static DoubleGoldFloor& Build(engine::GameObject& parent, engine::Vector3 localPosition);
    void RefreshIcons(const EventArgList& args = {});

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Complete();

    Quindle::DoubleRevenueButtonState doubleRevenueButtonState = Quindle::DoubleRevenueButtonState::None;
    EventManager::EventDelegate m_ticketChange;
    engine::TimerHandle m_turnTimer;
    bool m_listening = false;
};

} // namespace Quindle
