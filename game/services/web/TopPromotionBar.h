// The promotion bar's place on a screen: the component carries nothing yet, as no promotion is shown.
#pragma once

#include "engine/core/Component.h"

namespace Quindle
{

class TopPromotionBar : public engine::Component
{
};

} // namespace Quindle
