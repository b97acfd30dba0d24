// A texture is drawn once into a target of its size, read back and turned grey pixel by pixel.
#include "engine/ui/GrayTextures.h"

#include <unordered_map>

#include "engine/render/Image.h"
#include "engine/render/RenderBackend.h"

namespace engine::ui
{

namespace
{
// Draws a texture into a temporary target, reads it back, rewrites the pixels as brightness and
// uploads them as a new texture. The outcome sits in one map shared by all callers and keyed by
// texture id, together with the backend it was made for. A null copy is kept as well, and callers
// then get the source texture back.
struct Entry
{
    const render::RenderBackend* backend;
    render::TexturePtr gray; // null: the backend could not give the pixels back
};
std::unordered_map<std::uint32_t, Entry>& Cache()
{
    static std::unordered_map<std::uint32_t, Entry> cache;
    return cache;
}
} // namespace

void GrayTextures::Clear()
{
    Cache().clear();
}

const render::Texture* GrayTextures::For(render::RenderBackend& backend, const render::Texture& texture)
{
    auto& cache = Cache();
    auto it = cache.find(texture.Id());
    // A null copy also counts as a hit, so a failed conversion is not repeated on each draw.
    if (it != cache.end() && it->second.backend == &backend &&
        (!it->second.gray || it->second.gray->IsValid()))
        return it->second.gray ? it->second.gray.get() : &texture;
    Entry entry{&backend, nullptr};
    const int w = texture.Width(), h = texture.Height();
    if (w > 0 && h > 0 && texture.IsValid() && texture.BelongsTo(backend))
    {
        // The target bound by the caller is put back after the read, so drawing in progress
        // carries on where it was.
        const render::TexturePtr previous = backend.GetRenderTarget();
        const render::TexturePtr target = backend.CreateRenderTarget(w, h, texture.Name() + " (grey)");
        render::Image pixels;
        bool read = false;
        if (target && backend.SetRenderTarget(target))
        {
            backend.Clear(Color(0, 0, 0, 0));
            backend.DrawTexture(texture, Rect{0, 0, static_cast<float>(w), static_cast<float>(h)},
                                Color::white(), render::BlendMode::None);
            read = backend.ReadPixels(pixels) && pixels.Width() == w && pixels.Height() == h;
            backend.SetRenderTarget(previous);
        }
        if (read)
        {
            auto bytes = pixels.Pixels();
            for (std::size_t i = 0; i + 3 < bytes.size(); i += 4)
            {
                // The weights add up to 256, so the shift keeps white at 255, and pure red gives
                // 255 * 77 >> 8 = 76. Byte i + 3, the alpha, is left alone.
                const int y = (bytes[i] * 77 + bytes[i + 1] * 150 + bytes[i + 2] * 29) >> 8;
                bytes[i] = bytes[i + 1] = bytes[i + 2] = static_cast<std::uint8_t>(y);
            }
            entry.gray = backend.CreateTexture(pixels, {}, texture.Name() + " (grey)");
        }
        if (target) backend.DestroyTexture(*target);
    }
    it = cache.insert_or_assign(texture.Id(), entry).first;
    return it->second.gray ? it->second.gray.get() : &texture;
}

} // namespace engine::ui
