// The handle of a picture that lives in a drawing backend; shared by pointer, valid until destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector.h"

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

protected:
    friend class RenderBackend;
    Texture(const RenderBackend& owner, int width, int height, bool renderTarget, std::string name);
    void Invalidate() { m_valid = false; }

private:
    const RenderBackend* m_owner;
    std::uint32_t m_id;
    int m_width;
    int m_height;
    bool m_renderTarget;
    bool m_valid = true;
    std::string m_name;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace engine::render
