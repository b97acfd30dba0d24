// The SDL2 renderer: a desktop window (resizable, high-DPI aware) or an offscreen picture that needs
// no display at all.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <SDL_rect.h>

#include "engine/render/BandWorkers.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SoftBlit.h"
#include "engine/render/SoftTriangles.h"
#include "engine/render/TextTextureCache.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine::render
{

struct WindowOptions
{
    std::string title = "Quindle";
    int width = 720;
    int height = 1280;
    bool resizable = true;
    bool highDpi = true;
    bool vsync = true;
};

class SdlTexture;

class SdlRenderBackend final : public RenderBackend
{
    struct Private
    {
    };

public:
    // nullptr (and error set) when there is no display or no renderer to be had.
    static std::unique_ptr<SdlRenderBackend> CreateWindowed(const WindowOptions& options,
                                                            std::string* error = nullptr);
    // Software drawing into a width x height picture in memory; touches no video driver.
    static std::unique_ptr<SdlRenderBackend> CreateOffscreen(int width, int height,
                                                             std::string* error = nullptr);

    // With SDL video started: whether its driver shows windows to anyone. SDL falls back by itself on
    // its offscreen or dummy drivers when there is no display; that counts as a display only when
    // those drivers were asked for by name (SDL_VIDEODRIVER). reason names the driver either way.
    static bool VideoDriverShowsWindows(std::string* reason = nullptr);

    explicit SdlRenderBackend(Private);
    ~SdlRenderBackend() override;

    bool IsOffscreen() const { return m_window == nullptr; }
    SDL_Window* GetWindow() const { return m_window; }
    std::uint32_t GetWindowId() const;
    std::string GetRendererName() const;

    Vector2Int GetOutputSize() const override;
    void SetLogicalSize(int width, int height) override;
    Vector2Int GetDrawSize() const override;
    void SetViewport(std::optional<RectInt> viewport) override;

    // A window's picture is gone once shown; with this set, each EndFrame copies it first so that
    // ReadLastFrame and SavePNG work there too. Offscreen frames are always kept.
    void SetKeepLastFrame(bool keep) { m_keepLastFrame = keep; }
    bool ReadLastFrame(Image& out) override;
    // Offscreen, banded, on a frame drawn whole whose draws so far the CPU makes: the band helpers draw them
    // into the frame while the rest is listed, and the frame's end draws only the rest over them.
    void StartDrawingWhatIsListed() override;
    // The draws of the last frame drawn ahead so.
    std::size_t LastFrameDrawsDrawnAhead() const { return m_drawnAheadLast; }
    bool TilesPayOff() const override { return TilesHere(); }

    // Offscreen only: the picture keeps the frame before, and a frame is drawn again only where its draws
    // differ from that frame's (on by default). Off, every frame is drawn whole; the pixels are the same
    // either way.
    void SetRedrawChangesOnly(bool on) { m_redrawChangesOnly = on; }
    // The frame pixels the last frame drew again (all of them when it was drawn whole).
    std::int64_t LastFramePixelsDrawn() const { return m_pixelsDrawn; }
    // Offscreen only: the areas a frame draws again are drawn in bands of rows, by `helpers` threads beside
    // the caller once a frame has at least `leastPixels` of them (on by default, with the machine's count);
    // off, each area is drawn whole by the caller. The pixels are the same either way.
    static constexpr std::int64_t kLeastBandedPixels = 96 * 1024;
    void SetBandedDrawing(bool on, int helpers = BandWorkers::ForThisMachine(),
                          std::int64_t leastPixels = kLeastBandedPixels);
    // The frame pixels the last frame drew in bands.
    std::int64_t LastFramePixelsBanded() const { return m_pixelsBanded; }
    // The texel bytes the band helpers read ahead while the last frame was listed: those of textures no frame
    // of the last half second drew (a floor's first frame reads its art from memory nothing has touched yet).
    std::int64_t LastFrameBytesReadAhead() const { return m_bytesReadAhead; }
    // Offscreen only: texture copies that are not kept as pictures (stretched, mirrored, tinted) are drawn by
    // the CPU as SDL would draw them, in the bands (on by default); off, SDL draws them, whole and on the
    // calling thread. The pixels are the same either way.
    void SetCopiesOnCpu(bool on) { m_copiesOnCpu = on; }
    // The texture copies the CPU drew since the frame began, of those SDL would draw.
    int LastFrameCopiesOnCpu() const { return m_copiesOnCpuCount; }

    void SetTextCacheLimits(std::size_t maxEntries, std::size_t maxBytes)
    {
        m_textCache.SetLimits(maxEntries, maxBytes);
    }
    const TextTextureCache& GetTextCache() const { return m_textCache; }

    // What the renderer holds of the game's art now, in bytes of pixels: every texture alive and made (the
    // game's and its own), and the pictures of drawn meshes kept for the frames after (their pixels and
    // their texture, counted as the picture budget counts them).
    struct ArtHeld
    {
        std::size_t textureBytes = 0;
        std::size_t textures = 0;
        std::size_t pictureBytes = 0;
        std::size_t pictures = 0;
    };
    ArtHeld GetArtHeld() const;
    // The most the pictures of drawn meshes may hold: six frames' pixels and at least 16 MiB (48 MiB at
    // 1080 x 1920, what a walk over a built floor needs once its scrolling belts keep none), or the frames a
    // screen asked for. Past it, all but
    // the pictures the frame drew go at its end.
    std::size_t PictureBudget() const;
    // The art read from files (the atlases' sprites, the board's pieces) holds its pixels while it is drawn:
    // a texture not drawn for ten seconds lets them go (a floor or a screen left), and past FileArtBudget
    // those not drawn in the frame go too, the longest unseen first. They are read again when next drawn.
    // On the CPU a sprite of an atlas is drawn from the atlas's mapped rows in place, never copied: what it
    // holds then is the pages of those rows, let go of alike.
    static constexpr std::size_t FileArtBudget = std::size_t{24} << 20;
    static constexpr std::int64_t FileArtUnseenFrames = 600;
    // A texture drawn all the while but only through kept pictures of it (on the CPU, which copies a
    // sprite from a picture at the size it is drawn) needs none of its pixels: they go after a second.
    static constexpr std::int64_t FileArtUnreadFrames = 60;
    // The pixels of art read from files held at the last look (every half second).
    std::size_t FileArtBytes() const { return m_fileArtBytes; }
    void LetGoOfKeptPictures() override;
    void SetPictureBudgetFrames(int frames) override { m_pictureBudgetFrames = std::max(frames, 0); }

protected:
    void DoBeginFrame(Color clearColor) override;
    void DoEndFrame() override;
    TexturePtr DoCreateTexture(int width, int height, std::span<const std::uint8_t> rgba,
                               const TextureOptions& options, std::string name) override;
    TexturePtr DoCreateRenderTarget(int width, int height, std::string name) override;
    TexturePtr DoCreateTextureWrittenBy(int width, int height, const PixelWriter& write,
                                        const TextureOptions& options, std::string name) override;
    TexturePtr DoCreateTexture(std::shared_ptr<const RawPixelsFile> file, const RectInt& area,
                               const TextureOptions& options, std::string name) override;
    using RenderBackend::DoCreateTexture;
    bool DoUpdateTexture(Texture& texture, const RectInt& area, std::span<const std::uint8_t> rgba) override;
    void DoDestroyTexture(Texture& texture) override;
    bool DoLetGoOfPixels(Texture& texture) override;
    bool DoSetRenderTarget(Texture* target) override;
    void DoClear(Color32 color) override;
    bool DoReadPixels(Image& out, const RectInt& area) override;
    void DoDrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                        std::span<const int> indices, BlendMode blend) override;
    void DoFillRect(const Rect& rect, Color32 color, BlendMode blend) override;
    void DoSetClip(const Rect* clip) override;
    std::optional<Rect> ReachableArea() const override;
    void DoDrawTextLine(const Font& font, std::string_view line, Vector2 topLeft, Color32 color) override;
    TexturePtr DoCreateTile(int width, int height, std::string name) override;
    bool DoBeginTile(Texture& tile, Vector2Int origin, Color32 background) override;
    void DoEndTile(Texture& tile) override;
    bool DoDrawGeometryInTile(const Texture* texture, std::span<const Vertex> vertices,
                              std::span<const int> indices, BlendMode blend, Vector2Int origin) override;
    void DoDrawTile(const Texture& tile, Vector2Int at) override;
    void DoDrawGeometryFromPage(const Texture& texture, const AtlasPages::Place& place,
                                std::span<const Vertex> vertices, std::span<const int> indices,
                                BlendMode blend) override;
    void DoLetGoOfPages() override;

private:
    friend class SdlTexture;

    bool InitRenderer(std::string* error);
    std::shared_ptr<SdlTexture> Adopt(SDL_Texture* native, int width, int height, bool target,
                                      std::string name);
    void Keep(const std::shared_ptr<SdlTexture>& texture);
    void SyncLogicalSize();
    // Back to drawing on the whole frame: in a window of another shape, the letterboxed part SDL placed.
    void WholeFrameViewport();
    bool ReadSurface(Image& out) const;

    // SDL's software triangles overflow (and crash) once a triangle's pixel area times its texture's
    // width passes 2^28; such triangles are cut into smaller ones first.
    void SplitLargeTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                             int textureWidth);
    // Offscreen textures can be read back for drawing on the CPU: the software renderer then hands out the
    // pixels it holds, without a copy.
    int TextureAccess() const;
    // And the access of a texture made with options: a streaming one is updated in place on a window too.
    int TextureAccess(const TextureOptions& options) const;
    // Textured triangles, or triangles of opaque plain colours (native null), straight into the offscreen
    // frame, as SDL's software renderer would draw them (SoftTriangles); false when they are left to SDL (a
    // target texture, a scaled frame, a blend mode, texture format or see-through colour it does not cover,
    // or a pair of triangles SDL would take for a rectangle, but in a plain mesh blended over the frame,
    // whose rectangles SDL fills here between its runs of triangles).
    // fileTexels: a texture without pixels of its own drawn from its file's rows in place.
    bool DrawTrianglesHere(const Texture* texture, SDL_Texture* native,
                           const SoftTriangles::Source* fileTexels, std::span<const Vertex> vertices,
                           std::span<const int> indices, BlendMode blend);
    // Flushes what the renderer still has queued and gives its viewport and the area it would draw into: the
    // viewport, narrowed by the clip; false when the clip leaves nothing.
    bool FlushedDrawArea(SDL_Rect& viewport, SDL_Rect& area);
    // An offscreen texture's texels as the software renderer holds them; false for any other.
    bool SoftSource(SDL_Texture* native, SoftTriangles::Source& out) const;
    // The triangles drawn on the CPU into the frame (or kept for it), as DrawTrianglesHere has chosen.
    bool DrawTrianglesOnCpu(const Texture* texture, bool textured, const SoftTriangles::Source& source,
                            std::span<const Vertex> vertices, std::span<const int> indices, BlendMode blend);
    // Whether SDL would draw these triangles one by one (see DrawTrianglesHere).
    // `source`: the texture the triangles take their texels from, or none for plain colours;
    // `seeThroughPlain`: plain colours with alpha below 255 may be drawn too (blended onto the frame).
    static bool SoftDrawable(std::span<const Vertex> vertices, std::span<const int> indices,
                             const SoftTriangles::Source* source, bool seeThroughPlain = false);
    // The triangles into a target (textured with source, else of opaque plain colours), moved by an offset.
    static void SoftDraw(const SoftTriangles::Source* source, std::span<const Vertex> vertices,
                         std::span<const int> indices, const SoftTriangles::Target& target, int offsetX,
                         int offsetY, bool blend);
    // Whether six indices make one upright textured quad, and the copy that draws it: the texture's source
    // rectangle onto a destination of whole pixels, mirrored by flip, tinted.
    static bool UprightQuad(const Texture& texture, std::span<const Vertex> vertices,
                            std::span<const int> six, SDL_Rect& src, SDL_FRect& dst, int& flip,
                            Color32& tint);
    // The texture's own pixels for a draw that reads them (read from its file again where they were let go
    // of, and set to blend so); `native` is what the draw had of them, nullptr when none were held.
    SDL_Texture* Texels(const Texture& texture, SDL_Texture* native, BlendMode blend);
    // Offscreen: a texture copy onto the frame drawn by the CPU (SoftBlit), listed so that the bands draw it;
    // false when it is left to the renderer.
    bool BlitHere(const SoftTriangles::Source& texels, bool linear, std::uint32_t textureId,
                  std::uint64_t signature, const SDL_Rect& src, const SDL_FRect& dst, int flip, Color32 tint,
                  BlendMode blend);
    // The texels the CPU draws a texture from, and whether it is filtered: its own pixels where it holds
    // them (`native`), else, with none, its file's rows in place; false when neither is to be had so.
    bool CpuTexels(const SdlTexture& texture, SDL_Texture* native, SoftTriangles::Source& out,
                   bool& linear) const;
    // Draws one upright textured quad with the scaled blit; false when the six indices are not one.
    bool BlitQuad(const Texture& texture, SDL_Texture* native, std::span<const Vertex> vertices,
                  std::span<const int> six, BlendMode blend);

    // Offscreen only: a kept picture's pixels as they are blended straight into the frame. Shared with the
    // frame's list of draws, which may blend them after the picture itself has left the cache.
    struct PictureRows
    {
        // The pixels, premultiplied: of each row only what lies between its first and last pixel that is not
        // wholly clear (`visible`), rows one after another.
        std::vector<std::uint32_t> premultiplied;
        // Where each row's first visible pixel is in them.
        std::vector<std::size_t> start;
        // For each row the first and the end column of its longest run of opaque pixels, which are copied,
        // not blended (blending an opaque pixel gives the pixel).
        std::vector<std::int32_t> solid;
        // For each row the first and the end column of what is not wholly clear.
        std::vector<std::int32_t> visible;
        // For each row the first and the end column of its longest run of one see-through colour, and that
        // colour, blended without reading the picture.
        std::vector<std::int32_t> even;
        std::vector<std::uint32_t> evenColor;
    };
    // Software drawing only. The software rasteriser pays for every pixel of a stretched texture and of
    // a shaded mesh each time it draws one; what is drawn the same way on two frames running is kept
    // as a picture at the size it is drawn, and copied 1:1 from then on.
    struct CachedPicture
    {
        TexturePtr texture;
        std::shared_ptr<const PictureRows> rows;
        int width = 0;
        int height = 0;
        bool opaque = false;
        std::vector<std::uint8_t> key;
        std::int64_t lastUsed = 0;
        std::size_t bytes = 0;
        // Textured meshes: the picture's top-left corner relative to the mesh's first vertex, and the sides
        // (left, top, right, bottom: bits 1, 2, 4, 8) where the picture reaches the mesh's own edge.
        Vector2 anchor;
        std::uint8_t meshEdges = 0;
        // Which picture this is, of all made: a slot may be given to another picture.
        std::uint64_t serial = 0;
    };
    // The cached picture for a key, or nullptr; a key seen for the first time is only remembered.
    // withTexture: the picture is to be drawn by the renderer, from a texture of its own; one kept without
    // is made again (build).
    CachedPicture* FindPicture(const std::vector<std::uint8_t>& key, std::uint64_t& hash, bool& build,
                               bool withTexture);
    // Whether a key without a picture is worth one: it was drawn on the frame before too.
    bool SeenBefore(std::uint64_t hash);
    // Whether the picture `hash` of w x h may be made this frame, counting it if so: a frame makes pictures
    // of a share of its pixels at most, and always its first and one turned away on a frame before.
    bool MayMakePicture(std::uint64_t hash, int w, int h);
    bool CachesPictures() const;
    // Untextured triangles: copies their cached picture (false when they are drawn as triangles).
    bool DrawCachedMesh(std::span<const Vertex> vertices, std::span<const int> indices, BlendMode blend);
    // Textured triangles (a tiled floor under the tilted camera): copies their cached picture. Kept by the
    // mesh's shape relative to its first vertex, so that a camera that only slides reuses it at the
    // nearest whole pixel; the picture holds the part in view and a margin, and is made again once the
    // view leaves it. The same mesh in a few places at once (a floor's repeated pieces) keeps a picture
    // for each part in view.
    bool DrawCachedTexturedMesh(const Texture& texture, SDL_Texture* native, std::span<const Vertex> vertices,
                                std::span<const int> indices, BlendMode blend);
    // A stretched, mirrored or tinted texture rectangle: copies it from a picture made so at the drawn size.
    bool DrawCachedCopy(const Texture& texture, SDL_Texture* native, const SDL_Rect& source,
                        const SDL_FRect& dest, int flip, Color32 tint, BlendMode blend);
    // A copy's picture made by the CPU (SoftBlit), or nullptr when the renderer must make it.
    CachedPicture* MakeCopyPicture(const SoftTriangles::Source& texels, bool linear, std::uint64_t hash,
                                   const std::vector<std::uint8_t>& key, const SDL_Rect& source, int w, int h,
                                   int flip, Color32 tint, bool withTexture);
    // withTexture: the picture may be drawn by the renderer too (into a texture); without it, it is only
    // blended here and keeps no texture (the windowed renderer always needs one).
    CachedPicture* KeepPicture(std::uint64_t hash, const std::vector<std::uint8_t>& key, int w, int h,
                               std::vector<std::uint32_t> argb, bool withTexture = true);
    // Whether a picture is blended here rather than by the renderer: on the offscreen frame.
    bool BlendsHere(BlendMode blend) const;
    // Copies a kept picture with its top-left corner at (x, y).
    void DrawPicture(const CachedPicture& picture, float x, float y, BlendMode blend);
    // A picture's rows blended (or copied, with `replaces`) into the frame with its top-left corner at
    // (left, top), within area.
    struct PictureDraw
    {
        std::shared_ptr<const PictureRows> rows;
        int width = 0, height = 0;
        bool opaque = false, replaces = false;
        int left = 0, top = 0;
    };
    void BlendPicture(const PictureDraw& draw, const SDL_Rect& area);
    void TrimPictures();
    void TrimFileArt();
    std::size_t m_fileArtBytes = 0;
    // On the GPU, the triangles waiting to go as one draw: drawn one after another with one texture and
    // blend. Any other call to the renderer draws them first.
    struct GeometryBatch
    {
        SDL_Texture* native = nullptr;
        BlendMode blend = BlendMode::Alpha;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };
    void Batch(SDL_Texture* native, BlendMode blend, std::span<const Vertex> vertices,
               std::span<const int> indices);
    void FlushBatch();
    GeometryBatch m_batch;
    // On the GPU, the textures of the atlases' shared pages, by the plan's page: made when first drawn from,
    // a sprite's pixels put on when it is first drawn from its place, destroyed when the plan lets the page
    // go.
    struct GpuPage
    {
        SDL_Texture* native = nullptr;
        std::uint32_t serial = 0;
    };
    // The page texture that holds the sprite's pixels at `place`, or nullptr when it cannot be had.
    SDL_Texture* PageWith(SdlTexture& sprite, const AtlasPages::Place& place);
    std::vector<GpuPage> m_gpuPages;
    std::vector<Vertex> m_pageVertices;
    std::vector<std::uint8_t> m_pageUpload;

    // Offscreen, a tile is a texture whose texels the CPU draws and copies, as the frame's own: triangles go
    // into it pixel for pixel as they would go into the frame (SoftTriangles), and it is copied row by row.
    bool TilesHere() const;
    struct TileDraw
    {
        const std::uint32_t* pixels = nullptr;
        int pitch = 0; // words
        int width = 0, height = 0;
        int left = 0, top = 0;
    };
    void CopyTile(const TileDraw& draw, const SDL_Rect& area);
    SoftTriangles::Target m_tileTarget;
    // What goes into a tile is drawn once the frame is drawn (or something copies the tile, reads a texture
    // it draws or changes one), tiles side by side on the band threads: a walk makes a few each frame.
    struct TileWork
    {
        SoftTriangles::Target target;
        std::uint32_t fill = 0;
        struct Triangles
        {
            SoftTriangles::Source source;
            bool textured = false, blend = false;
            std::size_t begin = 0, end = 0; // in corners
        };
        std::vector<Triangles> draws;
        std::vector<SoftTriangles::Corner> corners;
    };
    std::vector<TileWork> m_tileWork; // the first m_tileWorkCount are waiting
    std::size_t m_tileWorkCount = 0;
    // The tiles waiting and the textures their triangles read.
    std::vector<std::uint32_t> m_tileWorkTextures;
    void FinishTiles();

    // The offscreen frame drawn as a list. Every draw into the frame is kept, with the frame pixels it may
    // change and what it draws; at the end of the frame they are compared with the frame before's, whose
    // pixels the picture still holds, and only the areas where draws differ are cleared and drawn again,
    // with every draw that reaches into them, in order. A draw that could give other pixels when cut by
    // an area (SDL's own copies and triangles) makes the area take it whole.
    struct FrameDraw
    {
        enum class Kind : std::uint8_t
        {
            Picture,
            Triangles,
            Sdl,
            Fill,
            Tile,
            Blit
        };
        Kind kind = Kind::Picture;
        // Whether it gives the same pixels when cut by an area.
        bool cuttable = true;
        // The texture it reads, and the texels it may read of it (none known: any).
        std::uint32_t texture = 0;
        RectInt texels;
        // The frame pixels it may change: its viewport and clip (area), and within them what it covers.
        SDL_Rect area{};
        SDL_Rect bounds{};
        SDL_Rect viewport{};
        std::uint64_t signature = 0;
        PictureDraw picture;
        // Triangles: three snapped corners each, their texels (none for plain colours), blended or not.
        std::vector<SoftTriangles::Corner> corners;
        SoftTriangles::Source source;
        bool textured = false, blend = false;
        // Fill: the colour of every pixel (a clear).
        std::uint32_t fill = 0;
        TileDraw tile;
        // Blit: a texture copy as the renderer would make it, worked out whole.
        SoftBlit::Plan blit;
        // Sdl: the draw, made with the viewport and the clip set.
        std::function<void()> draw;
        // Triangles and blits whose texture changed after they were listed: the texels they read, as they
        // were (their source points into it).
        std::shared_ptr<const std::uint8_t[]> keptTexels;
    };
    struct DrawnBefore
    {
        std::uint64_t signature = 0;
        SDL_Rect bounds{};
    };
    bool Listing() const { return m_listing && !GetRenderTarget(); }
    // Whether a draw goes into the frame's list; if not, it is made at once, and one made so into the frame
    // leaves it other than the list of the frame before says (a draw between frames, or after the list was
    // drawn early): the next frame is drawn whole.
    bool KeepsDraw()
    {
        if (Listing()) return true;
        if (!GetRenderTarget()) m_beforeValid = false;
        return false;
    }
    // Keeps a draw made through SDL, or makes it now when the frame is not listed. footprint: the frame
    // pixels it may change, before the viewport and clip, taken generously.
    void DrawThroughSdl(std::uint64_t signature, const SDL_Rect& footprint, bool cuttable,
                        std::uint32_t texture, std::function<void()> draw);
    void KeepDraw(FrameDraw draw, const SDL_Rect& footprint, std::uint32_t texture);
    // A texture that the frame's list draws is about to change or go: the list is drawn first, unless only
    // `area` of it changes, to `rgba`, and none of the list's draws reads a texel there that changes (a glyph
    // put on a page of glyphs), or those that do are the CPU's and keep a copy of what they read; with
    // `native` but no area its texels go, and the CPU's draws of them keep a copy too.
    void TextureChanging(std::uint32_t id, const RectInt* area = nullptr, SDL_Texture* native = nullptr,
                         std::span<const std::uint8_t> rgba = {});
    // Draws the list: the areas that changed since the frame before (all of it, with `whole`), then ends
    // the list; with `framesEnd` the list is what the next frame is compared with.
    void DrawList(bool framesEnd);
    // Whether this frame is drawn whole, whatever it draws: nothing of the frame before can be kept.
    bool DrawsWhole() const;
    std::vector<SDL_Rect> ChangedAreas() const;
    void Play(const FrameDraw& draw, const SDL_Rect& area);
    // A draw the CPU makes into the frame (not SDL's), within area; safe on any band thread.
    void PlayOnCpu(const FrameDraw& draw, const SDL_Rect& area);
    // Cuts an area into the parts drawn whole (m_wholes) and bands (m_bands); gives the pixels banded.
    std::int64_t SplitIntoBands(const SDL_Rect& area);
    // Draws the bands (m_bands), each cleared and then given every draw that reaches into it, on the helpers
    // and the caller, with here() called on the caller first.
    template <typename Here> void DrawBands(Here&& here);
    // The texels a listed draw of a texture no recent frame drew will read, to be read ahead.
    void ReadAhead(const FrameDraw& draw);
    // Hands what waits to be read ahead to the band helpers, once there is enough of it (or `now`) and they
    // are free.
    void LaunchReadAhead(bool now);
    // Puts a draw at the end of the frame's list.
    void List(FrameDraw draw);
    // Waits for what the band helpers were handed beside the listing (texels read ahead, draws drawn ahead):
    // before the list is drawn and before the renderer goes.
    void JoinHelpers();
    // A texture's texels are to change or go: they are read ahead no more, and reading them is waited for.
    void StopReadingAhead(std::uint32_t texture);

    SDL_Window* m_window = nullptr;
    bool m_software = false;
    std::vector<Vertex> m_splitVertices;
    std::vector<int> m_splitIndices;
    std::vector<int> m_restIndices;
    std::vector<SoftTriangles::PlainPiece> m_plainPieces;
    std::vector<Vertex> m_meshVertices;
    std::vector<int> m_meshIndices;
    std::vector<int> m_meshRemap;
    SDL_Surface* m_surface = nullptr; // offscreen picture
    SDL_Renderer* m_renderer = nullptr;
    bool m_videoStarted = false;
    bool m_explicitLogicalSize = false;
    Vector2Int m_logicalSize;
    bool m_keepLastFrame = false;
    Image m_lastFrame;
    int m_maxTextureSide = 0;
    // Every texture handed out, so that none is freed after the renderer that owns its pixels.
    std::vector<std::weak_ptr<SdlTexture>> m_textures;
    TextTextureCache m_textCache;
    std::unordered_map<std::uint64_t, CachedPicture> m_pictures;
    // The frames a picture's content was last drawn on: the last one, and the one before it.
    static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::min();
    struct Seen
    {
        std::int64_t last = 0;
        std::int64_t before = kNever;
    };
    std::unordered_map<std::uint64_t, Seen> m_seenPictures;
    // Textured meshes drawn from a picture on the frame before, by a quick look at their vertices: the same
    // vertices in the same view take the same picture again without building its key (an outlined title's
    // copies have hundreds of vertices).
    struct MeshMemo
    {
        std::uint64_t texture = 0; // and the version of its pixels
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        RectInt viewport;
        std::uint64_t picture = 0; // its slot in m_pictures
        std::uint64_t serial = 0;  // and which picture it was
        std::int64_t frame = 0;
    };
    std::unordered_map<std::uint64_t, MeshMemo> m_meshMemos;
    std::size_t m_pictureBytes = 0;
    int m_pictureBudgetFrames = 0;
    std::uint64_t m_picturesKept = 0;
    // The pixels of the pictures this frame has made, whether it made one past its share for having waited,
    // and the pictures turned away: the frames they were first and last (see MayMakePicture).
    std::int64_t m_picturePixelsMade = 0;
    bool m_waitedPictureMade = false;
    struct PictureWait
    {
        std::int64_t since = 0, last = 0;
    };
    std::unordered_map<std::uint64_t, PictureWait> m_picturesWaiting;
    std::vector<std::uint8_t> m_pictureKey;

    bool m_redrawChangesOnly = true;
    bool m_listing = false;
    std::vector<FrameDraw> m_frameDraws;
    std::vector<std::uint32_t> m_frameTextures;
    std::uint32_t m_frameClear = 0;
    // The frame before, as it was drawn: its draws and clear colour, valid when the picture holds it whole.
    std::vector<DrawnBefore> m_drawnBefore;
    std::uint32_t m_clearBefore = 0;
    bool m_beforeValid = false;
    std::int64_t m_pixelsDrawn = 0;
    std::int64_t m_pixelsBanded = 0;
    bool m_banded = true;
    bool m_copiesOnCpu = true;
    int m_copiesOnCpuCount = 0;
    int m_bandHelpers = BandWorkers::ForThisMachine();
    std::int64_t m_leastBandedPixels = kLeastBandedPixels;
    std::unique_ptr<BandWorkers> m_bandWorkers;
    // Rows of texels to read ahead: waiting, and out with the helpers.
    struct TexelRows
    {
        std::uint32_t texture = 0;
        const std::uint8_t* first = nullptr; // the first row's first texel
        std::ptrdiff_t pitch = 0;
        int bytes = 0, rows = 0;
    };
    std::vector<TexelRows> m_readAhead, m_beingReadAhead;
    std::int64_t m_readAheadWaiting = 0, m_bytesReadAhead = 0;
    std::atomic<std::uint32_t> m_readAheadSink{0};
    // The draws the helpers drew (or draw) ahead this frame, over the whole frame in these bands; the bands
    // at the frame's end draw from m_bandsFrom on, over what they drew.
    std::size_t m_drawnAhead = 0, m_drawnAheadLast = 0, m_bandsFrom = 0;
    std::vector<SDL_Rect> m_aheadBands;
    // The frame each texture was last listed on, for those listed within the last kWarmFrames: their texels
    // are still in the caches, and are not read ahead.
    static constexpr std::int64_t kWarmFrames = 30;
    std::unordered_map<std::uint32_t, std::int64_t> m_texturesListed;
    std::vector<SDL_Rect> m_bands;
    std::vector<SDL_Rect> m_wholes;
    std::vector<int> m_bandEdges;
    std::vector<std::pair<int, int>> m_bandGaps;
};

} // namespace engine::render
