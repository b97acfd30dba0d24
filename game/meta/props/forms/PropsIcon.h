// A props' picture on the screens: the character drawn in the skin's look from the world's own parts, or the
// vehicle side on; the card's colours by rank.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"

namespace Quindle
{

class DRProps;

class PropsIcon : public engine::Component
{
public:
    // Square, of side `size`, centred at `position` from `anchor` of the parent.
    static PropsIcon& Build(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                            engine::Vector2 position, float size);
    // Shows the row's look (none: nothing).
    void Show(const DRProps* row);

    // A rank's card colours, top and bottom (0: no props).
    static engine::Color RankTop(int rank);
    static engine::Color RankBottom(int rank);

private:
    enum Part
    {
        LegL,
        LegR,
        ArmL,
        Torso,
        Head,
        ArmR,
        Face,
        Vehicle,
        Count
    };
    engine::Ref<engine::ui::Image> m_parts[Count];
};

} // namespace Quindle
