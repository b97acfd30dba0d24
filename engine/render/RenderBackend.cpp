// The backend-independent half of drawing: checks, counters, clipping, shapes and text layout.
#include "engine/render/RenderBackend.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/core/Log.h"
#include "engine/render/RawPixels.h"
#include "engine/render/ShapeBuilder.h"

namespace engine::render
{

namespace
{
// The first twenty refusals are logged with their reason. BeginFrame clears the statistics but not
// the log count, so this limit is not per frame.
constexpr int kMaxRejectLogs = 20;
// Each side is limited on its own. At the limit on both sides a picture takes 16384 * 16384 * 4 =
// 1073741824 bytes, so the byte counts worked out below cannot overflow std::size_t.
constexpr int kMaxTextureSide = 16384;

// NaN makes ordinary comparisons false, so range tests alone would let it through; positions and
// texture coordinates are tested with this before they are used.
bool Finite(Vector2 p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}
bool Finite(const Rect& r)
{
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}
// Turns a negative width or height into the same area with positive sides: x 10 with width -4
// becomes x 6 with width 4. The corner has to move before the sign is flipped, or it would move
// the wrong way.
Rect Normalised(Rect r)
{
    if (r.width < 0)
    {
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0)
    {
        r.y += r.height;
        r.height = -r.height;
    }
    return r;
}
// Rectangles that do not meet give a size of zero, not a negative one: spans 0..10 and 20..30 give
// x0 = 20, x1 = 10 and width 0. ClippedAway looks for that zero.
Rect Intersect(const Rect& a, const Rect& b)
{
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax());
    const float y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Whether the vertices' box lies wholly outside `area`, by more than the pixel a rasteriser may round onto.
bool Misses(std::span<const Vertex> vertices, const Rect& area)
{
    // The first vertex seeds the box, so there must be one. An empty mesh is reported as not
    // missing.
    if (vertices.empty()) return false;
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (const Vertex& v : vertices)
    {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    // With an area from x 0 to 100, a mesh whose right edge is at -0.5 is kept and one at -1.5 is
    // dropped. The box is only an estimate: a mesh may be kept although none of its triangles
    // reaches the area, which costs a draw but loses no pixel.
    return x1 < area.xMin() - 1 || y1 < area.yMin() - 1 || x0 > area.xMax() + 1 || y0 > area.yMax() + 1;
}
} // namespace

RenderBackend::~RenderBackend() = default;

// ---- Frames

void RenderBackend::BeginFrame(Color clearColor)
{
    // A tile left open has to end before the target is reset, because SetRenderTarget refuses
    // while m_tile is set.
    if (m_tile)
    {
        Log::Warning("BeginFrame: the tile being drawn was never ended");
        EndTile();
    }
    if (m_target) SetRenderTarget(nullptr);
    m_frameClips.clear();
    DoSetClip(nullptr);
    // Reset after the clean-up above, so that nothing it counted is charged to the new frame.
    m_stats = {};
    // With no batch open, the frame's first draw counts as a batch but not as a texture switch.
    m_batchOpen = false;
    m_inFrame = true;
    DoBeginFrame(clearColor);
}

void RenderBackend::EndFrame()
{
    if (m_tile)
    {
        Log::Warning("EndFrame: the tile being drawn was never ended");
        EndTile();
    }
    if (m_target) SetRenderTarget(nullptr);
    DoEndFrame();
    // A snapshot of the finished frame's counters, which stays readable while the next frame
    // resets and refills m_stats.
    m_lastStats = m_stats;
    m_inFrame = false;
    // The count is raised only after this call, so the pages are judged by the same frame number
    // that PlaceFor was given while the frame was drawn.
    if (m_pages.LetGoOfUnseen(m_framesEnded) > 0) DoLetGoOfPages();
    ++m_framesEnded;
}

// ---- Textures

TexturePtr RenderBackend::CreateTexture(int width, int height, std::span<const std::uint8_t> rgba,
                                        const TextureOptions& options, std::string name)
{
    if (width <= 0 || height <= 0 || width > kMaxTextureSide || height > kMaxTextureSide)
    {
        Log::Error("CreateTexture '" + name + "': size " + std::to_string(width) + "x" +
                   std::to_string(height) + " is out of range");
        return nullptr;
    }
    const std::size_t needed = static_cast<std::size_t>(width) * height * 4;
    // The size must match exactly, with no padding between rows: a 3x2 picture needs 24 bytes, and
    // both fewer and more are refused.
    if (rgba.size() != needed)
    {
        Log::Error("CreateTexture '" + name + "': " + std::to_string(width) + "x" + std::to_string(height) +
                   " needs " + std::to_string(needed) + " bytes of RGBA, got " + std::to_string(rgba.size()));
        return nullptr;
    }
    return DoCreateTexture(width, height, rgba, options, std::move(name));
}

bool RenderBackend::UpdateTexture(Texture& texture, std::span<const std::uint8_t> rgba)
{
    // This overload fails without a log line, so the caller has to look at the result; the one
    // taking an area logs its reasons.
    if (!texture.IsValid() || !texture.BelongsTo(*this) || texture.IsRenderTarget()) return false;
    if (rgba.size() != static_cast<std::size_t>(texture.Width()) * texture.Height() * 4) return false;
    texture.SetSharedPage(false);
    return DoUpdateTexture(texture, {0, 0, texture.Width(), texture.Height()}, rgba);
}

bool RenderBackend::UpdateTexture(Texture& texture, const RectInt& area, std::span<const std::uint8_t> rgba)
{
    if (!texture.IsValid() || !texture.BelongsTo(*this) || texture.IsRenderTarget())
    {
        Log::Error("UpdateTexture '" + texture.Name() + "': not a live picture texture of this renderer");
        return false;
    }
    // The far edges are tested by subtraction because area.x + area.width could overflow an int.
    // In a texture 64 wide, an area 16 wide may start at x = 48 at most.
    if (area.width <= 0 || area.height <= 0 || area.x < 0 || area.y < 0 ||
        area.x > texture.Width() - area.width || area.y > texture.Height() - area.height)
    {
        Log::Error("UpdateTexture '" + texture.Name() + "': the area " + std::to_string(area.width) + "x" +
                   std::to_string(area.height) + " at " + std::to_string(area.x) + "," +
                   std::to_string(area.y) + " is not inside its " + std::to_string(texture.Width()) + "x" +
                   std::to_string(texture.Height()));
        return false;
    }
    const std::size_t needed = static_cast<std::size_t>(area.width) * area.height * 4;
    if (rgba.size() != needed)
    {
        Log::Error("UpdateTexture '" + texture.Name() + "': the area needs " + std::to_string(needed) +
                   " bytes of RGBA, got " + std::to_string(rgba.size()));
        return false;
    }
    // Its pixels are no longer the file's, which a page is filled from.
    texture.SetSharedPage(false);
    return DoUpdateTexture(texture, area, rgba);
}

TexturePtr RenderBackend::CreateTexture(const Image& image, const TextureOptions& options, std::string name)
{
    return CreateTexture(image.Width(), image.Height(), image.Pixels(), options, std::move(name));
}

TexturePtr RenderBackend::CreateTextureWrittenBy(int width, int height, const PixelWriter& write,
                                                 const TextureOptions& options, std::string name)
{
    // There are no bytes to measure here, so the size and the presence of a writer are what can be
    // checked before anything is allocated.
    if (width <= 0 || height <= 0 || width > kMaxTextureSide || height > kMaxTextureSide || !write)
    {
        Log::Error("CreateTexture '" + name + "': size " + std::to_string(width) + "x" +
                   std::to_string(height) +
                   (write ? " is out of range" : " with nothing to write its pixels"));
        return nullptr;
    }
    return DoCreateTextureWrittenBy(width, height, write, options, std::move(name));
}

// Needs nothing but DoCreateTexture: the writer fills a temporary buffer with tightly packed rows,
// which is handed on as ordinary bytes and freed on return.
TexturePtr RenderBackend::DoCreateTextureWrittenBy(int width, int height, const PixelWriter& write,
                                                   const TextureOptions& options, std::string name)
{
    const std::size_t pitch = static_cast<std::size_t>(width) * 4;
    const std::size_t bytes = pitch * static_cast<std::size_t>(height);
    // Every byte is written by the writer: not cleared first.
    const std::unique_ptr<std::uint8_t[]> picture(new (std::nothrow) std::uint8_t[bytes]);
    // The nothrow form of new gives null instead of an exception, so a picture too big for memory
    // ends in a log line and a null texture.
    if (!picture)
    {
        Log::Error("CreateTexture '" + name + "': no memory for " + std::to_string(width) + "x" +
                   std::to_string(height) + " pixels");
        return nullptr;
    }
    // When the writer reports failure the buffer may be only partly filled, so no texture is made
    // from it.
    if (!write({picture.get(), bytes}, pitch))
    {
        Log::Error("CreateTexture '" + name + "': its pixels could not be written");
        return nullptr;
    }
    return DoCreateTexture(width, height, {picture.get(), bytes}, options, std::move(name));
}

TexturePtr RenderBackend::CreateTexture(std::shared_ptr<const RawPixelsFile> file, const RectInt& area,
                                        const TextureOptions& options, std::string name)
{
    // Contains also refuses an empty area, so the creation below can rely on positive sides that
    // lie inside the picture.
    if (!file || !file->Contains(area))
    {
        Log::Error("CreateTexture '" + name + "': the area " + std::to_string(area.width) + "x" +
                   std::to_string(area.height) + " at " + std::to_string(area.x) + "," +
                   std::to_string(area.y) +
                   (file ? " lies outside " + file->Path() : std::string(" has no picture")));
        return nullptr;
    }
    // file and name are moved from here on; the lines after this use just the texture, the area
    // and the options.
    TexturePtr texture = DoCreateTexture(std::move(file), area, options, std::move(name));
    // A place on a shared page is for small, linearly filtered sprites whose options ask for it:
    // both sides must be within LargestSprite. The flag lasts until UpdateTexture replaces any of
    // the pixels.
    if (texture && options.sharedPage && options.filter == TextureFilter::Linear &&
        area.width <= AtlasPages::LargestSprite && area.height <= AtlasPages::LargestSprite)
        texture->SetSharedPage(true);
    return texture;
}

// Reads the area into memory at once. A failed read is logged and still yields a texture, fully
// clear, so the caller gets something of the right size to draw instead of null.
TexturePtr RenderBackend::DoCreateTexture(std::shared_ptr<const RawPixelsFile> file, const RectInt& area,
                                          const TextureOptions& options, std::string name)
{
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(area.width) * area.height * 4);
    std::string error;
    if (!file->Read(area, rgba, &error))
    {
        Log::Error("CreateTexture '" + name + "': " + error);
        // The read may have failed after filling some rows; clearing them all avoids showing part
        // of a picture.
        std::fill(rgba.begin(), rgba.end(), std::uint8_t{0});
    }
    return DoCreateTexture(area.width, area.height, rgba, options, std::move(name));
}

TexturePtr RenderBackend::LoadTexture(const std::string& path, const TextureOptions& options)
{
    std::string error;
    // A raw picture goes from its mapped file straight into the texture, with no copy of its own.
    if (RawPixels::IsRawFile(path))
    {
        // IsRawFile looks at the first bytes alone, so Open can still fail on a file cut short.
        // raw has to outlive the CreateTexture call, because Pixels() points into the memory it
        // holds.
        RawPixels raw;
        if (!raw.Open(path, &error))
        {
            Log::Error("LoadTexture: " + error);
            return nullptr;
        }
        return CreateTexture(raw.Width(), raw.Height(), raw.Pixels(), options, path);
    }
    Image image;
    if (!Image::LoadFile(path, image, &error))
    {
        Log::Error("LoadTexture: " + error);
        return nullptr;
    }
    return CreateTexture(image, options, path);
}

TexturePtr RenderBackend::LoadTexture(std::span<const std::uint8_t> bytes, const std::string& name,
                                      const TextureOptions& options)
{
    Image image;
    std::string error;
    if (!Image::Decode(bytes, name, image, &error))
    {
        Log::Error("LoadTexture: " + error);
        return nullptr;
    }
    return CreateTexture(image, options, name);
}

TexturePtr RenderBackend::CreateRenderTarget(int width, int height, std::string name)
{
    if (width <= 0 || height <= 0 || width > kMaxTextureSide || height > kMaxTextureSide)
    {
        Log::Error("CreateRenderTarget '" + name + "': size " + std::to_string(width) + "x" +
                   std::to_string(height) + " is out of range");
        return nullptr;
    }
    return DoCreateRenderTarget(width, height, std::move(name));
}

// Destroying the current target first returns drawing to the frame, so that m_target does not keep
// a dead texture. The texture is invalidated last, which makes a second call return at the first
// check.
void RenderBackend::DestroyTexture(Texture& texture)
{
    if (!texture.IsValid() || !texture.BelongsTo(*this)) return;
    if (m_target.get() == &texture) SetRenderTarget(nullptr);
    DoDestroyTexture(texture);
    texture.Invalidate();
}

bool RenderBackend::LetGoOfPixels(Texture& texture)
{
    if (!texture.IsValid() || !texture.BelongsTo(*this) || texture.IsRenderTarget()) return false;
    return DoLetGoOfPixels(texture);
}

bool RenderBackend::SetRenderTarget(const TexturePtr& target)
{
    // A switch now would send the rest of the tile's drawing elsewhere. The refusal is also noted
    // on the tile, so that EndTile returns false.
    if (m_tile)
    {
        Reject("SetRenderTarget: a tile is being drawn");
        m_tileRefused = true;
        return false;
    }
    // Setting the same target again changes nothing: its clips and the open batch are kept.
    if (target == m_target) return true;
    if (target && !target->IsRenderTarget())
    {
        Log::Error("SetRenderTarget: texture '" + target->Name() + "' was not made as a render target");
        return false;
    }
    if (target && !ValidTexture(target.get(), "SetRenderTarget")) return false;
    if (!DoSetRenderTarget(target.get())) return false;
    // The state changes only once the backend has switched, so a failure above leaves the old
    // target and its clips in force.
    m_target = target;
    m_batchOpen = false;
    // A target starts with no clips of its own. The frame's list in m_frameClips is not touched.
    m_targetClips.clear();
    ApplyClip();
    return true;
}

void RenderBackend::Clear(Color color)
{
    // Nothing is cleared while a tile is being drawn; the tile is marked instead, and EndTile
    // reports it.
    if (m_tile)
    {
        m_tileRefused = true;
        return;
    }
    DoClear(Color32::From(color));
}

// ---- Kept tiles

TexturePtr RenderBackend::CreateTile(int width, int height, std::string name)
{
    if (width <= 0 || height <= 0 || width > kMaxTextureSide || height > kMaxTextureSide)
    {
        Log::Error("CreateTile '" + name + "': size " + std::to_string(width) + "x" + std::to_string(height) +
                   " is out of range");
        return nullptr;
    }
    return DoCreateTile(width, height, std::move(name));
}

// Starts drawing into a tile. origin is the point of the frame that falls on the tile's top left
// corner. Tiles do not nest, and a null tile is tested here because ValidTexture accepts null.
// m_tile is set only after the backend has agreed, so a failed start leaves ordinary drawing in
// place.
bool RenderBackend::BeginTile(const TexturePtr& tile, Vector2Int origin, Color background)
{
    if (!tile || m_tile || !ValidTexture(tile.get(), "BeginTile")) return false;
    if (m_target && !SetRenderTarget(nullptr)) return false;
    if (!DoBeginTile(*tile, origin, Color32::From(background))) return false;
    m_tile = tile;
    m_tileOrigin = origin;
    m_tileRefused = false;
    return true;
}

// Returns false when no tile was open, or when something was asked for meanwhile that a tile
// cannot take (a clear, a rectangle, text, a clip, another tile or target). The tile's picture
// then lacks something, and the caller should not use it in place of the real drawing.
bool RenderBackend::EndTile()
{
    if (!m_tile) return false;
    // The local keeps the tile alive through DoEndTile, while m_tile is already empty, so that
    // calls made from there see no tile in progress.
    const TexturePtr tile = std::move(m_tile);
    m_tile.reset();
    DoEndTile(*tile);
    return !m_tileRefused;
}

void RenderBackend::DrawTile(const Texture& tile, Vector2Int at)
{
    if (m_tile)
    {
        m_tileRefused = true;
        return;
    }
    if (!ValidTexture(&tile, "DrawTile") || ClippedAway()) return;
    // A tile is drawn as one quad, hence two triangles. It is counted here because DoDrawTile
    // passes its quad straight to DoDrawGeometry, past SubmitGeometry and its counters.
    CountDraw(2);
    CountBatch(tile.Id(), BlendMode::None);
    DoDrawTile(tile, at);
}

// Here a tile is a plain render target, which is what DoBeginTile requires of it.
TexturePtr RenderBackend::DoCreateTile(int width, int height, std::string name)
{
    return DoCreateRenderTarget(width, height, std::move(name));
}

// Calls DoSetRenderTarget directly, so m_target stays null while the tile is drawn. The frame's
// clip is lifted so that it does not cut the tile; DoEndTile puts it back through ApplyClip.
bool RenderBackend::DoBeginTile(Texture& tile, Vector2Int, Color32 background)
{
    if (!tile.IsRenderTarget() || !DoSetRenderTarget(&tile)) return false;
    m_targetClips.clear();
    DoSetClip(nullptr);
    DoClear(background);
    return true;
}

void RenderBackend::DoEndTile(Texture&)
{
    DoSetRenderTarget(nullptr);
    ApplyClip();
}

bool RenderBackend::DoDrawGeometryInTile(const Texture* texture, std::span<const Vertex> vertices,
                                         std::span<const int> indices, BlendMode blend, Vector2Int origin)
{
    // The caller's vertices are read-only, so they are shifted in a copy, held in a member that is
    // reused from draw to draw. With origin (512, 256) a vertex at (520, 260) lands at (8, 4) in
    // the tile.
    m_tileVertices.assign(vertices.begin(), vertices.end());
    const Vector2 shift{static_cast<float>(origin.x), static_cast<float>(origin.y)};
    for (Vertex& v : m_tileVertices)
        v.position = v.position - shift;
    DoDrawGeometry(texture, m_tileVertices, indices, blend);
    return true;
}

void RenderBackend::DoDrawTile(const Texture& tile, Vector2Int at)
{
    const float x = static_cast<float>(at.x), y = static_cast<float>(at.y);
    const float w = static_cast<float>(tile.Width()), h = static_cast<float>(tile.Height());
    const Color32 white{255, 255, 255, 255};
    // Corners run from the top left to the top right, bottom right and bottom left, and the
    // indices cut the quad along the diagonal from 0 to 2. White leaves the tile's colours as they
    // are.
    const Vertex quad[4] = {{{x, y}, white, {0, 0}},
                            {{x + w, y}, white, {1, 0}},
                            {{x + w, y + h}, white, {1, 1}},
                            {{x, y + h}, white, {0, 1}}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    DoDrawGeometry(&tile, quad, kIndices, BlendMode::None);
}

Vector2Int RenderBackend::CurrentTargetSize() const
{
    if (m_target) return {m_target->Width(), m_target->Height()};
    return GetOutputSize();
}

// The area is cut to the target, so the image may be smaller than asked for: x -5 with width 20
// gives columns 0 to 14, 15 wide, and the image's first column is the target's column 0. A
// negative size counts as zero, and false is returned when nothing is left.
bool RenderBackend::ReadPixels(Image& out, std::optional<RectInt> area)
{
    const Vector2Int size = CurrentTargetSize();
    RectInt r = area.value_or(RectInt{0, 0, size.x, size.y});
    const int x0 = std::clamp(r.x, 0, size.x);
    const int y0 = std::clamp(r.y, 0, size.y);
    const int x1 = std::clamp(r.x + std::max(r.width, 0), 0, size.x);
    const int y1 = std::clamp(r.y + std::max(r.height, 0), 0, size.y);
    if (x1 <= x0 || y1 <= y0) return false;
    return DoReadPixels(out, {x0, y0, x1 - x0, y1 - y0});
}

Color32 RenderBackend::ReadPixel(int x, int y)
{
    Image one;
    // A point outside the target reads as clear black, which the caller cannot tell from a pixel
    // that really holds that value.
    if (!ReadPixels(one, RectInt{x, y, 1, 1})) return {0, 0, 0, 0};
    return one.At(0, 0);
}

bool RenderBackend::SavePNG(const std::string& path)
{
    // What is saved is the last finished frame, not whatever target is being drawn at the moment.
    Image frame;
    if (!ReadLastFrame(frame))
    {
        Log::Error("SavePNG '" + path + "': there is no finished frame to write");
        return false;
    }
    std::string error;
    if (!frame.SavePNG(path, &error))
    {
        Log::Error("SavePNG: " + error);
        return false;
    }
    return true;
}

// ---- Checks and counters

void RenderBackend::Reject(std::string_view why)
{
    ++m_stats.rejected;
    // Counts 0 to 19 log the reason, 20 logs one closing notice and later ones log nothing, so a
    // bad draw repeated in each frame cannot flood the log. The rejected counter goes on rising
    // all the same.
    if (m_rejectLogs < kMaxRejectLogs)
        Log::Warning(std::string("draw refused: ") + std::string(why));
    else if (m_rejectLogs == kMaxRejectLogs)
        Log::Warning("draw refused: further refusals are counted but not logged");
    ++m_rejectLogs;
}

// Counts runs of draws that share a texture and a blend mode. Textures 5, 5, 7 with one blend make
// two batches and one switch; changing the blend alone adds a batch but no switch. After a clip or
// target change no batch is open, so the next draw starts a new one without counting a switch.
void RenderBackend::CountBatch(std::uint32_t texture, BlendMode blend)
{
    if (m_batchOpen && texture == m_batchTexture && blend == m_batchBlend) return;
    ++m_stats.batches;
    if (m_batchOpen && texture != m_batchTexture) ++m_stats.textureSwitches;
    m_batchOpen = true;
    m_batchTexture = texture;
    m_batchBlend = blend;
}

void RenderBackend::CountDraw(int triangles)
{
    ++m_stats.drawCalls;
    m_stats.triangles += triangles;
}

// Null passes, since it means plain colours; a caller that needs a texture must test for null
// itself. The last test keeps a texture from being read while it is being drawn into. Each failure
// goes through Reject, with `what` naming the call.
bool RenderBackend::ValidTexture(const Texture* texture, const char* what)
{
    if (!texture) return true;
    if (!texture->IsValid())
    {
        Reject(std::string(what) + ": texture '" + texture->Name() + "' was destroyed");
        return false;
    }
    if (!texture->BelongsTo(*this))
    {
        Reject(std::string(what) + ": texture '" + texture->Name() + "' belongs to another renderer");
        return false;
    }
    if (texture == m_target.get())
    {
        Reject(std::string(what) + ": texture '" + texture->Name() + "' is the current render target");
        return false;
    }
    return true;
}

// The common path of meshes, textured quads and shapes. A mesh is refused whole at its first
// fault, so the backend gets whole triangles, indices within the vertices and finite positions.
// What passes goes to the tile being drawn, to a shared page or to the texture's own draw, in that
// order.
void RenderBackend::SubmitGeometry(const Texture* texture, std::span<const Vertex> vertices,
                                   std::span<const int> indices, BlendMode blend)
{
    if (!ValidTexture(texture, "DrawGeometry")) return;
    if (indices.size() % 3 != 0)
    {
        Reject("DrawGeometry: " + std::to_string(indices.size()) + " indices is not whole triangles");
        return;
    }
    const int count = static_cast<int>(vertices.size());
    for (std::size_t k = 0; k < indices.size(); ++k)
    {
        if (indices[k] < 0 || indices[k] >= count)
        {
            Reject("DrawGeometry: index " + std::to_string(indices[k]) + " at " + std::to_string(k) +
                   " is outside the " + std::to_string(count) + " vertices");
            return;
        }
    }
    for (std::size_t k = 0; k < vertices.size(); ++k)
    {
        // Texture coordinates matter only with a texture, so a plain mesh may leave them unset.
        if (!Finite(vertices[k].position) || (texture && !Finite(vertices[k].uv)))
        {
            Reject("DrawGeometry: vertex " + std::to_string(k) + " is not a finite number");
            return;
        }
    }
    // Comes after the checks, so that bad vertices are reported even when no triangle uses them.
    if (indices.empty()) return;
    // Plain colours all fully clear, blended over what is there, leave every pixel as it was (SDL's renderer
    // changes no byte under them, a GPU's blend neither): a screen-wide catcher of taps is such a mesh, and a
    // software renderer would fill its every pixel for nothing.
    if (!texture && blend == BlendMode::Alpha &&
        std::all_of(vertices.begin(), vertices.end(), [](const Vertex& v) { return v.color.a == 0; }))
        return;
    // Marked before the clip and reach tests, so a texture asked for but out of sight counts as
    // drawn too. The added one makes the first frame's mark 1, not 0.
    if (texture) texture->MarkDrawn(m_framesEnded + 1);
    // Leaves before the counters and the clip tests: what goes into a tile is not counted as a
    // draw of the frame, and the frame's clip does not hide it.
    if (m_tile)
    {
        if (!DoDrawGeometryInTile(texture, vertices, indices, blend, m_tileOrigin)) m_tileRefused = true;
        return;
    }
    // ApplyClip does not pass an empty clip on to the backend, which still holds an earlier one,
    // so the draw has to stop here.
    if (ClippedAway()) return;
    // Geometry wholly outside what the target shows draws no pixel: its texture is neither made nor read for
    // it (a dialog's figure waiting beside the screen to slide in, a list's rows below its mask).
    if (const std::optional<Rect> reach = ReachableArea(); reach && Misses(vertices, *reach)) return;
    CountDraw(static_cast<int>(indices.size() / 3));
    // A sprite whose texture coordinates stay inside it is drawn from its shared page; one that reaches past
    // its edge reads its own texture's clamped edge, which a page does not have.
    if (texture && texture->OnSharedPage() &&
        std::all_of(vertices.begin(), vertices.end(),
                    [](const Vertex& v) { return v.uv.x >= 0 && v.uv.x <= 1 && v.uv.y >= 0 && v.uv.y <= 1; }))
        if (const auto place =
                m_pages.PlaceFor(texture->PageTicket(), texture->Width(), texture->Height(), m_framesEnded))
        {
            // The batch is counted under the page's id and not the texture's, so different sprites
            // on one page, drawn in a row with the same blend, make one batch.
            CountBatch(AtlasPages::BatchId(*place), blend);
            DoDrawGeometryFromPage(*texture, *place, vertices, indices, blend);
            return;
        }
    // Also reached when PlaceFor found no place on a page. Plain colours count as texture 0, the
    // same as FillRect uses, so shapes and rectangles with one blend can share a batch.
    CountBatch(texture ? texture->Id() : 0, blend);
    DoDrawGeometry(texture, vertices, indices, blend);
}

// ---- Drawing

void RenderBackend::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                                 std::span<const int> indices, BlendMode blend)
{
    SubmitGeometry(texture, vertices, indices, blend);
}

void RenderBackend::DrawTexturedQuad(const Texture& texture, const Rect& source, const Quad& dest, Color tint,
                                     BlendMode blend)
{
    // Only the source is tested here; the corners of dest become vertex positions, which
    // SubmitGeometry tests.
    if (!Finite(source))
    {
        Reject("DrawTexturedQuad: the source rectangle is not finite");
        return;
    }
    // At least 1, so that a texture without a size does not lead to a division by zero.
    const float w = static_cast<float>(std::max(texture.Width(), 1));
    const float h = static_cast<float>(std::max(texture.Height(), 1));
    // The source is in pixels and is turned into fractions of the texture: x 16 with width 32 in a
    // texture 128 wide gives 0.125 to 0.375. A source reaching past the edge gives values outside
    // 0..1, which keeps the quad off a shared page.
    const float u0 = source.x / w;
    const float v0 = source.y / h;
    const float u1 = source.xMax() / w;
    const float v1 = source.yMax() / h;
    const Color32 c = Color32::From(tint);
    const Vertex quad[4] = {{dest.corners[0], c, {u0, v0}},
                            {dest.corners[1], c, {u1, v0}},
                            {dest.corners[2], c, {u1, v1}},
                            {dest.corners[3], c, {u0, v1}}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    ++m_stats.quads;
    SubmitGeometry(&texture, quad, kIndices, blend);
}

void RenderBackend::DrawTexture(const Texture& texture, const Rect& dest, Color tint, BlendMode blend)
{
    DrawTexturedQuad(texture,
                     Rect{0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())},
                     Quad::FromRect(dest), tint, blend);
}

void RenderBackend::FillRect(const Rect& rect, Color color, BlendMode blend)
{
    if (!Finite(rect))
    {
        Reject("FillRect: the rectangle is not finite");
        return;
    }
    const Rect r = Normalised(rect);
    // Only SubmitGeometry can shift drawing into a tile; a rectangle goes to DoFillRect in frame
    // positions, so it is left out and the tile is marked.
    if (m_tile)
    {
        m_tileRefused = true;
        return;
    }
    // An empty rectangle is a valid request that draws nothing, so it is not counted as a refusal.
    if (r.width <= 0 || r.height <= 0 || ClippedAway()) return;
    ++m_stats.rects;
    CountDraw(2);
    CountBatch(0, blend);
    DoFillRect(r, Color32::From(color), blend);
}

void RenderBackend::DrawRectOutline(const Rect& rect, Color color, float thickness)
{
    const Rect r = Normalised(rect);
    // Written as a negated test so that a NaN thickness returns as well.
    if (!(thickness > 0)) return;
    // Borders this thick would meet or overlap, and a translucent colour would be blended twice
    // there. A rectangle 10 wide with thickness 5 is simply filled.
    if (thickness * 2 >= r.width || thickness * 2 >= r.height)
    {
        FillRect(r, color);
        return;
    }
    const float t = thickness;
    FillRect({r.x, r.y, r.width, t}, color);
    FillRect({r.x, r.yMax() - t, r.width, t}, color);
    // The side strips leave out the corners, which the top and bottom strips already cover, so
    // that no pixel is blended twice. For a 100x50 rectangle with thickness 2 they are 46 high.
    FillRect({r.x, r.y + t, t, r.height - 2 * t}, color);
    FillRect({r.xMax() - t, r.y + t, t, r.height - 2 * t}, color);
}

void RenderBackend::FillEllipse(Vector2 center, Vector2 radii, Color color)
{
    // These two buffers are shared by all the shape calls and hold one shape at a time: without
    // the clearing, the previous shape would be drawn again with this one.
    m_shapeVertices.clear();
    m_shapeIndices.clear();
    ShapeBuilder::AppendEllipse(m_shapeVertices, m_shapeIndices, center, radii, Color32::From(color));
    SubmitGeometry(nullptr, m_shapeVertices, m_shapeIndices, BlendMode::Alpha);
}

void RenderBackend::DrawEllipseOutline(Vector2 center, Vector2 radii, Color color, float thickness)
{
    m_shapeVertices.clear();
    m_shapeIndices.clear();
    ShapeBuilder::AppendEllipseOutline(m_shapeVertices, m_shapeIndices, center, radii, thickness,
                                       Color32::From(color));
    SubmitGeometry(nullptr, m_shapeVertices, m_shapeIndices, BlendMode::Alpha);
}

void RenderBackend::FillRoundedRect(const Rect& rect, float radius, Color color)
{
    m_shapeVertices.clear();
    m_shapeIndices.clear();
    // Normalised first, so a rectangle given with negative sides yields the same shape as its
    // positive form.
    ShapeBuilder::AppendRoundedRect(m_shapeVertices, m_shapeIndices, Normalised(rect), radius,
                                    Color32::From(color));
    SubmitGeometry(nullptr, m_shapeVertices, m_shapeIndices, BlendMode::Alpha);
}

void RenderBackend::DrawRoundedRectOutline(const Rect& rect, float radius, Color color, float thickness)
{
    m_shapeVertices.clear();
    m_shapeIndices.clear();
    ShapeBuilder::AppendRoundedRectOutline(m_shapeVertices, m_shapeIndices, Normalised(rect), radius,
                                           thickness, Color32::From(color));
    SubmitGeometry(nullptr, m_shapeVertices, m_shapeIndices, BlendMode::Alpha);
}

void RenderBackend::DrawLine(Vector2 from, Vector2 to, Color color, float thickness)
{
    m_shapeVertices.clear();
    m_shapeIndices.clear();
    ShapeBuilder::AppendLine(m_shapeVertices, m_shapeIndices, from, to, thickness, Color32::From(color));
    SubmitGeometry(nullptr, m_shapeVertices, m_shapeIndices, BlendMode::Alpha);
}

// ---- Clipping

void RenderBackend::PushClip(const Rect& rect)
{
    // A tile holds what the frame would hold, whatever the frame's clip: a clip of its own is not kept.
    if (m_tile) m_tileRefused = true;
    auto& clips = ActiveClips();
    // A rectangle that is not finite becomes an empty clip instead of being refused, so the
    // PopClip that belongs to it still removes its own entry and not an outer one.
    Rect r = Finite(rect) ? Normalised(rect) : Rect{};
    // Each entry is already cut to the one below, so the last alone tells what is visible and
    // popping it restores the outer clip. 0..100 followed by 50..150 leaves 50..100.
    if (!clips.empty()) r = Intersect(clips.back(), r);
    clips.push_back(r);
    ApplyClip();
}

void RenderBackend::PopClip()
{
    auto& clips = ActiveClips();
    if (clips.empty())
    {
        Log::Warning("PopClip without a matching PushClip");
        return;
    }
    clips.pop_back();
    ApplyClip();
}

// No value means drawing is not clipped; a rectangle of zero size means that everything is clipped
// away.
std::optional<Rect> RenderBackend::CurrentClip() const
{
    const auto& clips = ActiveClips();
    if (clips.empty()) return std::nullopt;
    return clips.back();
}

// Run after each change to the list in force. It ends the open batch, since draws under different
// clips cannot be joined. An empty clip is not handed to the backend, which keeps the former one,
// so the draw calls test ClippedAway themselves.
void RenderBackend::ApplyClip()
{
    m_batchOpen = false;
    const auto& clips = ActiveClips();
    if (clips.empty())
        DoSetClip(nullptr);
    else if (!ClippedAway())
        DoSetClip(&clips.back());
}

bool RenderBackend::ClippedAway() const
{
    const auto& clips = ActiveClips();
    return !clips.empty() && (clips.back().width <= 0 || clips.back().height <= 0);
}

// ---- Text

FontPtr RenderBackend::LoadFont(const std::string& path, int pixelSize)
{
    std::string key = path;
    // The separator keeps path and size apart: without it, "font1" at size 12 and "font" at size
    // 112 would share the key "font112".
    key += '\n';
    key += std::to_string(pixelSize);
    // The font found may be null, which is a remembered failure: a file added later under the same
    // path and size is not looked for again.
    if (const auto it = m_fonts.find(key); it != m_fonts.end()) return it->second;
    FontPtr font;
    if (path.empty() && EstimatesFonts())
        font = Font::Estimated(pixelSize);
    else
    {
        std::string error;
        font = Font::Load(path, pixelSize, &error);
        if (!font) Log::Error("LoadFont: " + error);
    }
    // A failure is remembered too, so a missing file is reported once and not searched every frame.
    m_fonts.emplace(std::move(key), font);
    return font;
}

// Takes its layout from the cache that DrawText uses, so text measured with the same wrap width
// and line spacing is drawn with the same line breaks.
Vector2 RenderBackend::MeasureText(const Font& font, std::string_view text, float wrapWidth,
                                   float lineSpacing)
{
    const TextLayout& layout = m_layouts.Get(font, text, wrapWidth, lineSpacing);
    return {layout.Width(), layout.Height()};
}

void RenderBackend::DrawText(const Font& font, std::string_view text, Vector2 position,
                             const TextStyle& style)
{
    if (!Finite(position))
    {
        Reject("DrawText: the position is not finite");
        return;
    }
    // Stands before the test for empty text, so any text call with a finite position marks the
    // tile, even one that would draw nothing.
    if (m_tile)
    {
        m_tileRefused = true;
        return;
    }
    if (text.empty() || style.color.a <= 0 || ClippedAway()) return;
    ++m_stats.texts;
    const TextLayout& layout = m_layouts.Get(font, text, style.wrapWidth, style.lineSpacing);
    const Color32 color = Color32::From(style.color);
    float y = position.y;
    for (const TextLine& line : layout.Lines())
    {
        // An empty line draws nothing, but y still moves on below it.
        if (line.length > 0)
        {
            float x = position.x;
            const float room = style.wrapWidth > 0 ? style.wrapWidth : 0;
            switch (style.align)
            {
            case TextAlign::Left:
                break;
            case TextAlign::Center:
                x += (room - line.width) * 0.5f;
                break;
            case TextAlign::Right:
                x += room - line.width;
                break;
            }
            // Whole pixels keep the glyphs as sharp as they were rasterised.
            DoDrawTextLine(font, text.substr(line.begin, line.length), {std::round(x), std::round(y)}, color);
        }
        // y itself stays unrounded, so the rounding does not add up: an advance of 18.4 puts lines
        // at 0, 18, 37 and 55, where rounding at each step would give 54 for the last.
        y += layout.LineAdvance();
    }
}

} // namespace engine::render
