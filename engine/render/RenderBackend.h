// The drawing interface of the engine: frames, textures, render targets, shapes, clipping and text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/TextLayoutCache.h"
#include "engine/render/Texture.h"

namespace engine::render
{

class RawPixelsFile;

// Coordinates are pixels of the current target with y pointing down; on the frame they are in the
// logical size when one is set. Bad input (a destroyed texture, an index past the vertices, a
// non-finite position) is refused and logged, never drawn and never fatal. Shapes, outlines and text
// layout are built here once, on top of the few primitives a backend provides.
class RenderBackend
{
public:
    virtual ~RenderBackend();
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    // ---- Frames
    // Clears the frame, drops any viewport, clipping and render target left from before, and starts
    // counting.
    void BeginFrame(Color clearColor);
    // Shows the frame (window) or keeps it for SavePNG (offscreen).
    void EndFrame();
    bool InFrame() const { return m_inFrame; }
    std::int64_t FramesEnded() const { return m_framesEnded; }

    // ---- Sizes
    // Pixels of the window's drawable area, or of the offscreen picture.
    virtual Vector2Int GetOutputSize() const = 0;
    // Draw in a fixed space scaled onto the output with its aspect kept (bars fill the rest); 0x0 ends it.
    virtual void SetLogicalSize(int width, int height) = 0;
    // The space frame coordinates are in: the logical size when set, else the output size.
    virtual Vector2Int GetDrawSize() const = 0;
    // A part of the frame that coordinates then start at (and are clipped to); nullopt is the whole.
    virtual void SetViewport(std::optional<RectInt> viewport) = 0;

    // ---- Textures
    // rgba holds width * height pixels of R, G, B, A bytes, rows top to bottom.
    TexturePtr CreateTexture(int width, int height, std::span<const std::uint8_t> rgba,
                             const TextureOptions& options = {}, std::string name = {});
    TexturePtr CreateTexture(const Image& image, const TextureOptions& options = {}, std::string name = {});
    // Writes a texture's pixels where they are kept: rows holds height rows of width R G B A pixels, pitch
    // bytes apart (at least width * 4), and the writer sets every byte of each row's first width * 4. A
    // picture drawn on the CPU (a board of megabytes) thus goes into a texture that hands out its own memory
    // with no picture in between; elsewhere into one of its size, uploaded once.
    using PixelWriter = std::function<bool(std::span<std::uint8_t> rows, std::size_t pitch)>;
    // nullptr (logged), the writer never called, when the size is out of range or no memory can be had;
    // nullptr (logged) when the writer returns false.
    TexturePtr CreateTextureWrittenBy(int width, int height, const PixelWriter& write,
                                      const TextureOptions& options = {}, std::string name = {});
    // A texture of a part of a raw picture file whose pixels stay in the file until it is first drawn: a
    // sprite of a big atlas costs nothing until it shows. A read that fails then is logged and leaves the
    // texture clear. nullptr (logged) when the area is not inside the picture. With options.sharedPage (and
    // linear filtering, and at most AtlasPages::LargestSprite a side), it is drawn from the shared pages
    // where a renderer batches by page.
    TexturePtr CreateTexture(std::shared_ptr<const RawPixelsFile> file, const RectInt& area,
                             const TextureOptions& options = {}, std::string name = {});
    // Replaces every pixel of a texture of this backend (a video's frame); false when the size does not
    // match.
    bool UpdateTexture(Texture& texture, std::span<const std::uint8_t> rgba);
    // Replaces the pixels of area (texture pixels from the top left; rgba holds its width * height pixels,
    // rows top to bottom), so that a picture drawn on the CPU uploads only what changed. False, logged with
    // the texture's name, when area is empty or not inside the texture or rgba's size does not match.
    bool UpdateTexture(Texture& texture, const RectInt& area, std::span<const std::uint8_t> rgba);
    // PNG or JPEG; nullptr (logged with the path) when it cannot be read.
    TexturePtr LoadTexture(const std::string& path, const TextureOptions& options = {});
    TexturePtr LoadTexture(std::span<const std::uint8_t> bytes, const std::string& name,
                           const TextureOptions& options = {});
    // A texture that can be drawn into (SetRenderTarget) and then drawn like any other; starts clear.
    TexturePtr CreateRenderTarget(int width, int height, std::string name = {});
    // Frees the pixels now; every handle to it reads invalid from then on.
    void DestroyTexture(Texture& texture);
    // A texture of a part of a raw picture file lets its pixels go and reads them from the file again when it
    // is next drawn: a screen left lets go of the art only it shows, and its handles stay good. False, and
    // nothing done, for any other texture or where the renderer keeps no pixels of its own.
    bool LetGoOfPixels(Texture& texture);

    // Draw into target from now on (nullptr: the frame again). Each target has its own clipping.
    bool SetRenderTarget(const TexturePtr& target);
    const TexturePtr& GetRenderTarget() const { return m_target; }
    // Fills the whole current target, clipping and viewport aside.
    void Clear(Color color);

    // Pixels of the current target as they are now (area in target pixels, clipped to it).
    bool ReadPixels(Image& out, std::optional<RectInt> area = std::nullopt);
    Color32 ReadPixel(int x, int y);
    // The last finished frame.
    virtual bool ReadLastFrame(Image& out) = 0;
    // A hint that the frame's first part is in (the world, under the interface): a renderer that lists its
    // frames may start drawing what it has listed while the rest is given. The pixels are the same either
    // way.
    virtual void StartDrawingWhatIsListed() {}
    bool SavePNG(const std::string& path);

    // ---- Kept tiles
    // A tile is an opaque picture of a part of the frame that its caller draws once and copies into later
    // frames: what never changes under a camera that slides (a floor) costs a copy a frame, not a drawing.
    // Between BeginTile and EndTile, geometry goes into the tile instead of the frame, over `background`,
    // each pixel where it would land in a frame whose pixel `origin` is the tile's top-left corner; a tile
    // drawn at `origin` then shows the pixels the frame would have had there. Only triangles go into a tile.
    // Whether copying a tile costs less here than drawing what it holds (a renderer that draws on the CPU); a
    // renderer on the GPU draws a floor for less than the tiles' own draws and texture switches.
    virtual bool TilesPayOff() const { return false; }
    TexturePtr CreateTile(int width, int height, std::string name = {});
    bool BeginTile(const TexturePtr& tile, Vector2Int origin, Color background);
    // False when a draw since BeginTile could not go into the tile (it went nowhere: its caller draws it
    // into the frame instead).
    bool EndTile();
    bool InTile() const { return m_tile != nullptr; }
    // Whether a draw since BeginTile could not go into the tile.
    bool TileRefused() const { return m_tile && m_tileRefused; }
    // Copies a tile into the frame with its top-left corner at `at`, over whatever is there.
    void DrawTile(const Texture& tile, Vector2Int at);

    // ---- Drawing
    // Triangles of vertices picked by indices (three per triangle); texture may be null for plain colour.
    void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      BlendMode blend = BlendMode::Alpha);
    // The source rectangle (texture pixels; a negative size mirrors) stretched over the quad's corners.
    void DrawTexturedQuad(const Texture& texture, const Rect& source, const Quad& dest,
                          Color tint = Color::white(), BlendMode blend = BlendMode::Alpha);
    void DrawTexture(const Texture& texture, const Rect& dest, Color tint = Color::white(),
                     BlendMode blend = BlendMode::Alpha);
    void FillRect(const Rect& rect, Color color, BlendMode blend = BlendMode::Alpha);
    // Outlines lie inside the shape's edge, thickness pixels wide.
    void DrawRectOutline(const Rect& rect, Color color, float thickness = 1);
    void FillEllipse(Vector2 center, Vector2 radii, Color color);
    void DrawEllipseOutline(Vector2 center, Vector2 radii, Color color, float thickness = 1);
    void FillCircle(Vector2 center, float radius, Color color)
    {
        FillEllipse(center, {radius, radius}, color);
    }
    void DrawCircleOutline(Vector2 center, float radius, Color color, float thickness = 1)
    {
        DrawEllipseOutline(center, {radius, radius}, color, thickness);
    }
    void FillRoundedRect(const Rect& rect, float radius, Color color);
    void DrawRoundedRectOutline(const Rect& rect, float radius, Color color, float thickness = 1);
    void DrawLine(Vector2 from, Vector2 to, Color color, float thickness = 1);

    // A draw that differs on every frame (a belt's surface while it scrolls) is not worth a kept picture: a
    // backend that keeps pictures of what it draws draws it as it comes until EndChangingDraw.
    void BeginChangingDraw() { ++m_changing; }
    void EndChangingDraw() { m_changing -= m_changing > 0 ? 1 : 0; }
    bool DrawsChanging() const { return m_changing > 0; }

    // ---- Clipping (intersected with the enclosing clip; pops match pushes)
    void PushClip(const Rect& rect);
    void PopClip();
    std::optional<Rect> CurrentClip() const;

    // ---- Text
    // Cached by path and size; nullptr (logged once) when the font cannot be opened.
    FontPtr LoadFont(const std::string& path, int pixelSize);
    Vector2 MeasureText(const Font& font, std::string_view text, float wrapWidth = 0,
                        float lineSpacing = 1.0f);
    void DrawText(const Font& font, std::string_view text, Vector2 position, const TextStyle& style = {});

    // ---- Kept art
    // A screen full of art was left (a level): what was kept only to draw it again faster is let go of, and
    // the memory freed is given back to the system. Drawing after it is the same, made anew.
    virtual void LetGoOfKeptPictures() {}
    // While a screen that needs fewer (a level) is shown: the pictures kept to draw again faster hold at
    // most this many whole frames' pixels; 0 gives back the renderer's own budget.
    virtual void SetPictureBudgetFrames(int frames) { (void)frames; }

    // ---- Counters
    const RenderStats& GetStats() const { return m_lastStats; }  // the last finished frame
    const RenderStats& GetFrameStats() const { return m_stats; } // this frame so far
    // The plan of the atlases' shared pages: which sprite is drawn from where.
    const AtlasPages& Pages() const { return m_pages; }

protected:
    RenderBackend() = default;

    virtual void DoBeginFrame(Color clearColor) = 0;
    virtual void DoEndFrame() = 0;
    virtual TexturePtr DoCreateTexture(int width, int height, std::span<const std::uint8_t> rgba,
                                       const TextureOptions& options, std::string name) = 0;
    virtual TexturePtr DoCreateRenderTarget(int width, int height, std::string name) = 0;
    // The size is in range. By default the writer fills a picture of its own, handed to DoCreateTexture.
    virtual TexturePtr DoCreateTextureWrittenBy(int width, int height, const PixelWriter& write,
                                                const TextureOptions& options, std::string name);
    // By default the pixels are read at once.
    virtual TexturePtr DoCreateTexture(std::shared_ptr<const RawPixelsFile> file, const RectInt& area,
                                       const TextureOptions& options, std::string name);
    // area is inside the texture and rgba holds its pixels.
    virtual bool DoUpdateTexture(Texture& texture, const RectInt& area,
                                 std::span<const std::uint8_t> rgba) = 0;
    virtual void DoDestroyTexture(Texture& texture) = 0;
    virtual bool DoLetGoOfPixels(Texture& texture)
    {
        (void)texture;
        return false;
    }
    virtual bool DoSetRenderTarget(Texture* target) = 0;
    virtual void DoClear(Color32 color) = 0;
    // area is already inside the target.
    virtual bool DoReadPixels(Image& out, const RectInt& area) = 0;
    virtual void DoDrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                                std::span<const int> indices, BlendMode blend) = 0;
    // A sprite's triangles that the plan puts on a shared page, at `place`. By default (a renderer that does
    // not draw from pages, as one that draws on the CPU) it is drawn from its own texture.
    virtual void DoDrawGeometryFromPage(const Texture& texture, const AtlasPages::Place& place,
                                        std::span<const Vertex> vertices, std::span<const int> indices,
                                        BlendMode blend)
    {
        (void)place;
        DoDrawGeometry(&texture, vertices, indices, blend);
    }
    // Pages the plan let go of (none of their sprites drawn for a while): their pixels may go.
    virtual void DoLetGoOfPages() {}
    virtual void DoFillRect(const Rect& rect, Color32 color, BlendMode blend) = 0;
    virtual void DoSetClip(const Rect* clip) = 0;
    // The part of the current target that a draw can still reach (its viewport narrowed by the clip), in
    // the coordinates draws are given in; nullopt when the backend cannot tell, and then nothing is culled.
    virtual std::optional<Rect> ReachableArea() const { return std::nullopt; }
    // One laid-out line at a whole-pixel top-left corner.
    virtual void DoDrawTextLine(const Font& font, std::string_view line, Vector2 topLeft, Color32 color) = 0;
    // Whether LoadFont("") gives a fixed-width estimate (only backends that never rasterise).
    virtual bool EstimatesFonts() const { return false; }
    // Tiles: by default a render target, drawn into with positions moved by the origin and copied as a quad.
    virtual TexturePtr DoCreateTile(int width, int height, std::string name);
    virtual bool DoBeginTile(Texture& tile, Vector2Int origin, Color32 background);
    virtual void DoEndTile(Texture& tile);
    // Geometry for the current tile; false when it cannot go there.
    virtual bool DoDrawGeometryInTile(const Texture* texture, std::span<const Vertex> vertices,
                                      std::span<const int> indices, BlendMode blend, Vector2Int origin);
    virtual void DoDrawTile(const Texture& tile, Vector2Int at);

    Vector2Int CurrentTargetSize() const;
    void Reject(std::string_view why);
    static void MarkInvalid(Texture& texture) { texture.Invalidate(); }
    // Counts a draw that a backend makes on its own behalf (a text line's quad), and text cache use.
    void CountDraw(int triangles);
    // Counts a draw into the batches a renderer on the GPU would issue (a text line of its own texture).
    void CountBatch(std::uint32_t texture, BlendMode blend);
    // A draw after this one starts a batch of its own (the clip, the target or the viewport changed).
    void EndBatch() { m_batchOpen = false; }
    void CountTextCache(bool hit) { ++(hit ? m_stats.textCacheHits : m_stats.textCacheMisses); }
    void CountPictureMade() { ++m_stats.picturesMade; }

private:
    bool ValidTexture(const Texture* texture, const char* what);
    void SubmitGeometry(const Texture* texture, std::span<const Vertex> vertices,
                        std::span<const int> indices, BlendMode blend);
    std::vector<Rect>& ActiveClips() { return m_target ? m_targetClips : m_frameClips; }
    const std::vector<Rect>& ActiveClips() const { return m_target ? m_targetClips : m_frameClips; }
    void ApplyClip();
    bool ClippedAway() const;

    bool m_inFrame = false;
    int m_changing = 0;
    bool m_batchOpen = false;
    std::uint32_t m_batchTexture = 0;
    BlendMode m_batchBlend = BlendMode::Alpha;
    std::int64_t m_framesEnded = 0;
    TexturePtr m_target;
    TexturePtr m_tile;
    Vector2Int m_tileOrigin;
    bool m_tileRefused = false;
    std::vector<Vertex> m_tileVertices;
    std::vector<Rect> m_frameClips;
    std::vector<Rect> m_targetClips;
    RenderStats m_stats;
    RenderStats m_lastStats;
    int m_rejectLogs = 0;
    std::unordered_map<std::string, FontPtr> m_fonts;
    TextLayoutCache m_layouts;
    std::vector<Vertex> m_shapeVertices;
    std::vector<int> m_shapeIndices;
    AtlasPages m_pages;
};

} // namespace engine::render
