// The null renderer: textures are only sizes, every draw is counted and dropped.
#include "engine/render/null/NullRenderBackend.h"

#include <algorithm>

namespace engine::render
{

namespace
{
// Textures here carry a size, a name and a target flag but no pixels, and text lines are recorded
// instead of drawn. Every creation path goes through Keep, which holds only a weak pointer, so the
// backend never prolongs a texture's life; its destructor uses those pointers to invalidate the
// handles still alive. Recorded lines last until the next frame begins.
class NullTexture final : public Texture
{
public:
    NullTexture(const RenderBackend& owner, int width, int height, bool target, std::string name)
        : Texture(owner, width, height, target, std::move(name))
    {
    }
};
} // namespace

NullRenderBackend::NullRenderBackend(int width, int height)
    : m_outputSize{std::max(width, 1), std::max(height, 1)}
{
}

NullRenderBackend::~NullRenderBackend()
{
    // Handles may outlive us (a static atlas, a pooled piece): they must not lead back to a renderer that
    // is gone, as the window's renderer tells its own.
    for (const auto& weak : m_textures)
        if (const auto texture = weak.lock()) MarkInvalid(*texture);
}

TexturePtr NullRenderBackend::Keep(TexturePtr texture)
{
    // Expired pointers are swept only when the next push would have to grow the vector, which
    // keeps the cost per texture low. With 64 slots full and 50 expired, 14 remain and no growth
    // is needed.
    if (m_textures.size() >= 64 && m_textures.size() == m_textures.capacity())
        std::erase_if(m_textures, [](const auto& w) { return w.expired(); });
    m_textures.push_back(texture);
    return texture;
}

void NullRenderBackend::SetLogicalSize(int width, int height)
{
    // Both sides must be positive, or the logical size is cleared: 800 by 0 makes GetDrawSize fall
    // back to the output size. That is why testing x alone is enough there.
    m_logicalSize = (width > 0 && height > 0) ? Vector2Int{width, height} : Vector2Int{};
}

Vector2Int NullRenderBackend::GetDrawSize() const
{
    return m_logicalSize.x > 0 ? m_logicalSize : m_outputSize;
}

void NullRenderBackend::SetOutputSize(int width, int height)
{
    m_outputSize = {std::max(width, 1), std::max(height, 1)};
}

bool NullRenderBackend::ReadLastFrame(Image& out)
{
    out = Image(m_outputSize.x, m_outputSize.y);
    return true;
}

void NullRenderBackend::DoBeginFrame(Color)
{
    // The line list restarts each frame, but m_linesCounted runs on, so batch ids keep changing
    // across frames.
    m_lines.clear();
    m_viewport.reset();
}

TexturePtr NullRenderBackend::DoCreateTexture(int width, int height, std::span<const std::uint8_t>,
                                              const TextureOptions&, std::string name)
{
    return Keep(std::make_shared<NullTexture>(*this, width, height, false, std::move(name)));
}

TexturePtr NullRenderBackend::DoCreateTexture(std::shared_ptr<const RawPixelsFile>, const RectInt& area,
                                              const TextureOptions&, std::string name)
{
    // The size comes from the area alone; the file is never read.
    return Keep(std::make_shared<NullTexture>(*this, area.width, area.height, false, std::move(name)));
}

bool NullRenderBackend::DoUpdateTexture(Texture&, const RectInt&, std::span<const std::uint8_t>)
{
    return true;
}

TexturePtr NullRenderBackend::DoCreateRenderTarget(int width, int height, std::string name)
{
    return Keep(std::make_shared<NullTexture>(*this, width, height, true, std::move(name)));
}

void NullRenderBackend::DoDestroyTexture(Texture&) {}

bool NullRenderBackend::DoReadPixels(Image& out, const RectInt& area)
{
    out = Image(area.width, area.height);
    return true;
}

void NullRenderBackend::DoDrawTextLine(const Font& font, std::string_view line, Vector2 topLeft,
                                       Color32 color)
{
    // The text is copied, since the view need not outlive this call while tests read the line
    // later.
    m_lines.push_back({std::string(line), topLeft, color});
    // The same count the SDL renderer gives for a line's quad.
    CountDraw(2);
    // A line's own texture, as a renderer that draws one has.
    CountBatch(0x80000000u | (++m_linesCounted & 0x7fffffffu), BlendMode::Alpha);
    (void)font;
}

} // namespace engine::render
