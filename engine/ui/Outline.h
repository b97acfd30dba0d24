// Outline of a graphic or text: four shadow copies at the diagonal corners of the effect distance.
#pragma once

#include "engine/ui/Shadow.h"

namespace engine::ui
{

class Outline : public Shadow
{
protected:
    void Offsets(std::vector<Vector2>& out) const override
    {
        const Vector2 d = GetEffectDistance();
        out.push_back({d.x, d.y});
        out.push_back({d.x, -d.y});
        out.push_back({-d.x, d.y});
        out.push_back({-d.x, -d.y});
    }
};

} // namespace engine::ui
