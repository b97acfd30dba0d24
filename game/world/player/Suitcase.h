// The cash case in the character's hand: a bounce when cash comes in, open while paying, away while the
// hands carry goods.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine
{
class Transform;
}

namespace Quindle
{

class Suitcase : public engine::Component
{
public:
    // The case's picture; the lid that opens while paying.
    engine::Ref<engine::Transform> body;
    engine::Ref<engine::Transform> lid;

    void PlayCollectAnima();
    void PlaySpendAnima(bool isSpend, bool isCarry);
    void SetSuitcaseCarryActive(bool carrying);
    bool IsSpending() const { return m_spending; }

private:
    bool m_spending = false;
};

} // namespace Quindle
