// The case's small motions.
#include "game/world/player/Suitcase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"

namespace Quindle
{

void Suitcase::PlayCollectAnima()
{
    engine::Transform* t = body.Get();
    if (!t) return;
    engine::Tweens::Kill(*t, true);
    engine::DOPunchScale(*t, {0.25f, 0.25f, 0.25f}, 0.25f, 6, 0.6f);
}

void Suitcase::PlaySpendAnima(bool isSpend, bool isCarry)
{
    m_spending = isSpend;
    // Paying with goods in the hands shows the case anyway: the cash has to come from somewhere.
    if (isSpend && isCarry) GetGameObject().SetActive(true);
    if (engine::Transform* l = lid.Get()) l->SetLocalEulerAngles({0, 0, isSpend ? 35.0f : 0.0f});
}

void Suitcase::SetSuitcaseCarryActive(bool carrying)
{
    if (!m_spending) GetGameObject().SetActive(!carrying);
}

} // namespace Quindle
