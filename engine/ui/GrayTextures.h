// Grey copies of textures, for graphics drawn with the grey material: made once per texture and backend
// and kept while the texture lives.
#pragma once

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine::render
{
class RenderBackend;
}

namespace engine::ui
{

class GrayTextures
{
public:
    // The grey copy of `texture` on `backend`, or `texture` itself when the backend cannot read pixels back.
    static const render::Texture* For(render::RenderBackend& backend, const render::Texture& texture);
    // A colour turned to its brightness (the usual luma weights), alpha kept.
    static Color Gray(Color c)
    {
        const float y = c.r * 0.299f + c.g * 0.587f + c.b * 0.114f;
        return {y, y, y, c.a};
    }
    static void Clear();
};

} // namespace engine::ui
