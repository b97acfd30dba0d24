// A renderer that draws nothing but keeps sizes, counts and text metrics, for tests and tools.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine::render
{

class NullRenderBackend final : public RenderBackend
{
public:
    explicit NullRenderBackend(int width = 1280, int height = 720);
    ~NullRenderBackend() override;

    Vector2Int GetOutputSize() const override { return m_outputSize; }
    void SetLogicalSize(int width, int height) override;
    Vector2Int GetDrawSize() const override;
    void SetViewport(std::optional<RectInt> viewport) override { m_viewport = viewport; }
    std::optional<RectInt> GetViewport() const { return m_viewport; }
    // Stands for the window being resized.
    void SetOutputSize(int width, int height);

    // The frame is always blank: transparent black of the output size.
    bool ReadLastFrame(Image& out) override;

    // Lines of text drawn since the frame began, with where they went, so tests can check layout.
    struct DrawnLine
    {
        std::string text;
        Vector2 position;
        Color32 color;
    };
    const std::vector<DrawnLine>& DrawnLines() const { return m_lines; }

protected:
    void DoBeginFrame(Color clearColor) override;
    void DoEndFrame() override {}
    TexturePtr DoCreateTexture(int width, int height, std::span<const std::uint8_t> rgba,
                               const TextureOptions& options, std::string name) override;
    TexturePtr DoCreateRenderTarget(int width, int height, std::string name) override;
    // Nothing is drawn, so nothing is read.
    TexturePtr DoCreateTexture(std::shared_ptr<const RawPixelsFile> file, const RectInt& area,
                               const TextureOptions& options, std::string name) override;
    using RenderBackend::DoCreateTexture;
    bool DoUpdateTexture(Texture& texture, const RectInt& area, std::span<const std::uint8_t> rgba) override;
    void DoDestroyTexture(Texture& texture) override;
    bool DoSetRenderTarget(Texture*) override { return true; }
    void DoClear(Color32) override {}
    bool DoReadPixels(Image& out, const RectInt& area) override;
    void DoDrawGeometry(const Texture*, std::span<const Vertex>, std::span<const int>, BlendMode) override {}
    void DoFillRect(const Rect&, Color32, BlendMode) override {}
    void DoSetClip(const Rect*) override {}
    void DoDrawTextLine(const Font& font, std::string_view line, Vector2 topLeft, Color32 color) override;
    bool EstimatesFonts() const override { return true; }

private:
    Vector2Int m_outputSize;
    Vector2Int m_logicalSize;
    std::optional<RectInt> m_viewport;
    std::vector<DrawnLine> m_lines;
    std::uint32_t m_linesCounted = 0;
    // What it made, so the handles that outlive it are told it is gone.
    std::vector<std::weak_ptr<Texture>> m_textures;
    TexturePtr Keep(TexturePtr texture);
};

} // namespace engine::render
