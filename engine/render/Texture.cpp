// Ids and ownership of texture handles.
#include "engine/render/Texture.h"

#include <atomic>

namespace engine::render
{

namespace
{
// Every new texture takes its id from this atomic counter, so concurrent creation cannot share
// one; starting at 1 leaves 0 for no texture.
std::atomic<std::uint32_t> g_nextTextureId{1};
}

Texture::Texture(const RenderBackend& owner, int width, int height, bool renderTarget, std::string name)
    : m_owner(&owner), m_id(g_nextTextureId++), m_width(width), m_height(height),
      m_renderTarget(renderTarget), m_name(std::move(name))
{
}

} // namespace engine::render
