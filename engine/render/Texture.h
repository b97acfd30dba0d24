// The handle of a picture that lives in a drawing backend; shared by pointer, valid until destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "engine/render/AtlasPages.h"

namespace engine::render
{

class RenderBackend;

class Texture
{
public:
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Vector2 Size() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    // Unique for the whole run, so caches and batches can key on it.
    std::uint32_t Id() const { return m_id; }
    const std::string& Name() const { return m_name; }
    bool IsRenderTarget() const { return m_renderTarget; }
    // False once the texture was destroyed, or its backend was; drawing it then does nothing.
    bool IsValid() const { return m_valid; }
    bool BelongsTo(const RenderBackend& backend) const { return m_owner == &backend; }
    // A sprite of an atlas, drawn from a shared page where the renderer batches by page (AtlasPages).
    bool OnSharedPage() const { return m_sharedPage; }
    // The renderer's frame it was last drawn in (0: never).
    std::int64_t LastDrawn() const { return m_lastDrawn; }

protected:
    friend class RenderBackend;
    Texture(const RenderBackend& owner, int width, int height, bool renderTarget, std::string name);
    void Invalidate() { m_valid = false; }
    void SetSharedPage(bool on) { m_sharedPage = on; }
    void MarkDrawn(std::int64_t frame) const { m_lastDrawn = frame; }
    // Its place on the shared pages, kept by the renderer's plan.
    AtlasPages::Ticket& PageTicket() const { return m_pageTicket; }

private:
    const RenderBackend* m_owner;
    std::uint32_t m_id;
    int m_width;
    int m_height;
    bool m_renderTarget;
    bool m_valid = true;
    bool m_sharedPage = false;
    mutable AtlasPages::Ticket m_pageTicket;
    mutable std::int64_t m_lastDrawn = 0;
    std::string m_name;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace engine::render
