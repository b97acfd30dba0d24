// SDL2 drawing: SDL_RenderGeometry for every textured or shaded shape, SDL_ttf for text lines.
#include "engine/render/sdl/SdlRenderBackend.h"

#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "engine/core/Log.h"
#include "engine/render/MeshRaster.h"
#include "engine/render/RawPixels.h"
#include "engine/render/SoftTriangles.h"
#include "engine/text/Utf8.h"

namespace engine::render
{

static_assert(sizeof(Color32) == sizeof(SDL_Color) && alignof(Color32) == alignof(SDL_Color),
              "vertex colours go to SDL as they are");
static_assert(sizeof(Vector2) == 2 * sizeof(float), "vertex positions go to SDL as float pairs");

class SdlTexture final : public Texture
{
public:
    SdlTexture(SdlRenderBackend& owner, SDL_Texture* native, int width, int height, bool target,
               std::string name)
        : Texture(owner, width, height, target, std::move(name)), m_backend(&owner), m_native(native)
    {
    }
    // Pixels that wait in their file until the texture is first drawn.
    SdlTexture(SdlRenderBackend& owner, SDL_Renderer* renderer, std::shared_ptr<const RawPixelsFile> file,
               const RectInt& area, const TextureOptions& options, std::string name, int access)
        : Texture(owner, area.width, area.height, false, std::move(name)), m_backend(&owner),
          m_native(nullptr), m_renderer(renderer), m_file(std::move(file)), m_area(area), m_options(options),
          m_access(access)
    {
    }
    ~SdlTexture() override { Release(); }

    // Whether its pixels are held: a texture read from a file is made when first drawn.
    bool Made() const { return m_native != nullptr; }
    // Its pixels, read from its file first where they were let go of; the frame that asks is the last that
    // read them.
    SDL_Texture* Native() const
    {
        if (m_backend) m_lastRead = m_backend->FramesEnded() + 1;
        if (!m_native && m_file) Make();
        return m_native;
    }
    // Its pixels if they are held, without reading them: a draw that needs none of them (a kept picture of
    // the texture) asks so.
    SDL_Texture* NativeIfHeld() const { return m_native; }
    // The renderer's frame that last asked for its pixels (0: never). A sprite drawn only through kept
    // pictures of it is drawn without them.
    std::int64_t LastRead() const { return m_lastRead; }
    void Release()
    {
        if (m_native)
        {
            if (m_backend) m_backend->TextureChanging(Id(), nullptr, m_native);
            SDL_DestroyTexture(m_native);
        }
        // Draws listed this frame may read its file's rows in place.
        else if (m_file && m_backend)
            m_backend->TextureChanging(Id(), nullptr, nullptr);
        m_native = nullptr;
        m_file.reset();
    }
    // The renderer is going: it is told of nothing from now on.
    void Detach() { m_backend = nullptr; }
    // Its own pixels go and are read from its file again when next drawn; false when it has no file.
    bool Unmake()
    {
        if (!m_file) return false;
        if (m_native)
        {
            if (m_backend) m_backend->TextureChanging(Id(), nullptr, m_native);
            SDL_DestroyTexture(m_native);
            m_native = nullptr;
        }
        if (m_rowsRead) m_file->LetGoOfMappedRows(m_area);
        m_rowsRead = false;
        return true;
    }
    // Its file's rows where the CPU may read them in place, as its own pixels would hold them: a streaming
    // texture's pixels are the file's rows as they are. False when they are not mapped, or its pixels are
    // made (drawn from those).
    bool FileTexels(SoftTriangles::Source& out) const
    {
        if (m_native || !m_file || m_access != SDL_TEXTUREACCESS_STREAMING) return false;
        std::size_t pitch = 0;
        const std::uint8_t* rows = m_file->MappedRows(m_area, pitch);
        if (!rows) return false;
        out = {rows, static_cast<int>(pitch), m_area.width, m_area.height, false};
        if (m_backend) m_lastRead = m_backend->FramesEnded() + 1;
        m_rowsRead = true;
        return true;
    }
    // Its file's rows were read in place since its pixels were last let go of: their pages are resident.
    bool RowsRead() const { return m_rowsRead; }
    bool Linear() const { return m_options.filter != TextureFilter::Nearest; }
    // Its pixels from its file into rows `pitch` bytes apart; false when it has no file (logged).
    bool ReadFilePixels(std::span<std::uint8_t> out, std::size_t pitch) const
    {
        std::string error;
        if (m_file && m_file->Read(m_area, out, pitch, &error)) return true;
        Log::Error("CreateTexture '" + Name() + "': " + (m_file ? error : std::string("its file is gone")));
        return false;
    }
    bool HasFile() const { return m_file != nullptr; }
    // Its pixels were changed: they are its own from now on, never let go of to be read from the file.
    void KeepOwnPixels()
    {
        // Draws listed this frame may still read its file's rows in place, which may go with the file.
        if (m_file && m_backend) m_backend->TextureChanging(Id(), nullptr, nullptr);
        m_file.reset();
    }
    // The page place its pixels were last put on, so that they go there once.
    int uploadedPage = -1;
    std::uint32_t uploadedSerial = 0;
    // Counts the changes of its pixels (updates, draws into it), so that a draw of it can tell whether it
    // draws what it drew before.
    std::uint32_t Version() const { return m_version; }
    void Changed() { ++m_version; }

private:
    void Make() const;

    SdlRenderBackend* m_backend;
    std::uint32_t m_version = 0;
    mutable std::int64_t m_lastRead = 0;
    mutable bool m_rowsRead = false;
    mutable SDL_Texture* m_native;
    SDL_Renderer* m_renderer = nullptr;
    // Kept once the pixels are made: a page is filled from it, and pixels let go of are read again.
    mutable std::shared_ptr<const RawPixelsFile> m_file;
    RectInt m_area;
    TextureOptions m_options;
    int m_access = SDL_TEXTUREACCESS_STATIC;
};

namespace
{
// A texture and the version of its pixels; 0 for none.
std::uint64_t TextureStamp(const Texture* texture)
{
    if (!texture) return 0;
    return (std::uint64_t{texture->Id()} << 32) | static_cast<const SdlTexture*>(texture)->Version();
}
} // namespace

void SdlTexture::Make() const
{
    const auto& file = m_file;
    m_native = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, m_access, m_area.width, m_area.height);
    if (!m_native)
    {
        Log::Error("CreateTexture '" + Name() + "': " + SDL_GetError());
        return;
    }
    std::string error;
    // A streaming texture hands out its own pixels (the software renderer's without a copy): the rows go
    // straight there from the file.
    if (m_access == SDL_TEXTUREACCESS_STREAMING)
    {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(m_native, nullptr, &pixels, &pitch) == 0)
        {
            const std::size_t bytes = static_cast<std::size_t>(pitch) * m_area.height;
            std::span<std::uint8_t> out(static_cast<std::uint8_t*>(pixels), bytes);
            if (!file->Read(m_area, out, static_cast<std::size_t>(pitch), &error))
            {
                Log::Error("CreateTexture '" + Name() + "': " + error);
                std::fill(out.begin(), out.end(), std::uint8_t{0});
            }
            SDL_UnlockTexture(m_native);
            SDL_SetTextureBlendMode(m_native, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(m_native, m_options.filter == TextureFilter::Nearest
                                                  ? SDL_ScaleModeNearest
                                                  : SDL_ScaleModeLinear);
            return;
        }
    }
    // One buffer serves every texture made so: they are made one at a time, on the drawing thread.
    static std::vector<std::uint8_t> rgba;
    rgba.resize(static_cast<std::size_t>(m_area.width) * m_area.height * 4);
    if (!file->Read(m_area, rgba, &error))
    {
        Log::Error("CreateTexture '" + Name() + "': " + error);
        std::fill(rgba.begin(), rgba.end(), std::uint8_t{0});
    }
    SDL_UpdateTexture(m_native, nullptr, rgba.data(), m_area.width * 4);
    // Large pictures are not kept about between makes.
    if (rgba.capacity() > (std::size_t{4} << 20)) std::vector<std::uint8_t>().swap(rgba);
    SDL_SetTextureBlendMode(m_native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(m_native, m_options.filter == TextureFilter::Nearest ? SDL_ScaleModeNearest
                                                                                 : SDL_ScaleModeLinear);
}

namespace
{
SDL_BlendMode ToSdl(BlendMode mode)
{
    switch (mode)
    {
    case BlendMode::None:
        return SDL_BLENDMODE_NONE;
    case BlendMode::Alpha:
        return SDL_BLENDMODE_BLEND;
    case BlendMode::Additive:
        return SDL_BLENDMODE_ADD;
    case BlendMode::Modulate:
        return SDL_BLENDMODE_MOD;
    case BlendMode::Multiply:
        return SDL_BLENDMODE_MUL;
    }
    return SDL_BLENDMODE_BLEND;
}

std::string SdlError(const char* what)
{
    return std::string(what) + ": " + SDL_GetError();
}
void SetError(std::string* error, std::string message)
{
    if (error) *error = std::move(message);
}

struct SurfaceDeleter
{
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

template <typename T> void Append(std::vector<std::uint8_t>& key, const T& value)
{
    const std::size_t at = key.size();
    key.resize(at + sizeof(T));
    std::memcpy(key.data() + at, &value, sizeof(T));
}

std::uint64_t HashBytes(const void* data, std::size_t size);

// A floor's mesh gives a key of tens of kilobytes, hashed each time it is drawn: eight bytes at a time.
std::uint64_t Hash(const std::vector<std::uint8_t>& key)
{
    return HashBytes(key.data(), key.size());
}

// A premultiplied pixel over a straight one, as the renderer's alpha blending computes it.
inline std::uint32_t Over(std::uint32_t src, std::uint32_t dst)
{
    const std::uint32_t a = src >> 24;
    if (a == 255) return src;
    if (a == 0) return dst;
    const std::uint32_t keep = 255 - a;
    // x * keep / 255 for two channels at once (red and blue, then alpha and green).
    const auto scale = [keep](std::uint32_t pair)
    {
        std::uint32_t t = pair * keep + 0x00800080u;
        return ((t + ((t >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    };
    const std::uint32_t rb = scale(dst & 0x00ff00ffu) + (src & 0x00ff00ffu);
    const std::uint32_t ag = scale((dst >> 8) & 0x00ff00ffu) + ((src >> 8) & 0x00ff00ffu);
    return (rb & 0x00ff00ffu) | ((ag & 0x00ff00ffu) << 8);
}

#if defined(__x86_64__)
// Eight pixels at a time where the processor has AVX2: the same arithmetic as below, in wider lanes.
__attribute__((target("avx2"))) inline __m256i BlendWide(__m256i s16, __m256i d16)
{
    // The alpha of each pixel into all four of its 16-bit lanes.
    const __m256i alphaLanes = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7,
                                                6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
    const __m256i a = _mm256_shuffle_epi8(s16, alphaLanes);
    __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(d16, _mm256_sub_epi16(_mm256_set1_epi16(255), a)),
                                 _mm256_set1_epi16(128));
    t = _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
    return _mm256_add_epi16(t, s16);
}

__attribute__((target("avx2"))) int OverRowWide(const std::uint32_t* src, std::uint32_t* dst, int n)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    int i = 0;
    for (; i + 8 <= n; i += 8)
    {
        const __m256i s8 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        if (_mm256_testz_si256(s8, alpha)) continue; // all eight transparent
        const __m256i d8 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        const __m256i lo = BlendWide(_mm256_unpacklo_epi8(s8, zero), _mm256_unpacklo_epi8(d8, zero));
        const __m256i hi = BlendWide(_mm256_unpackhi_epi8(s8, zero), _mm256_unpackhi_epi8(d8, zero));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_packus_epi16(lo, hi));
    }
    return i;
}

// One premultiplied colour over a row, eight pixels at a time: the same arithmetic, with no source to read.
__attribute__((target("avx2"))) int OverConstWide(std::uint32_t src, std::uint32_t* dst, int n)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i s16 = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(src)), zero);
    int i = 0;
    for (; i + 8 <= n; i += 8)
    {
        const __m256i d8 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        const __m256i lo = BlendWide(s16, _mm256_unpacklo_epi8(d8, zero));
        const __m256i hi = BlendWide(s16, _mm256_unpackhi_epi8(d8, zero));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_packus_epi16(lo, hi));
    }
    return i;
}

bool WideBlend()
{
    static const bool wide = []
    {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return wide;
}
#endif

// A row of premultiplied pixels over straight ones.
void OverRow(const std::uint32_t* src, std::uint32_t* dst, int n)
{
    int i = 0;
#if defined(__x86_64__)
    if (WideBlend()) i = OverRowWide(src, dst, n);
#endif
#if defined(__SSE2__)
    // Four pixels at a time, the same arithmetic in 16-bit lanes.
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255), half = _mm_set1_epi16(128);
    const auto blend = [&](__m128i s8, __m128i d8)
    {
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s8, 0xff), 0xff);
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(d8, _mm_sub_epi16(full, a)), half);
        t = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
        return _mm_add_epi16(t, s8);
    };
    for (; i + 4 <= n; i += 4)
    {
        const __m128i s4 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const int alphas = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_srli_epi32(s4, 24), zero));
        if (alphas == 0xffff) continue; // all four transparent
        const __m128i d4 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i lo = blend(_mm_unpacklo_epi8(s4, zero), _mm_unpacklo_epi8(d4, zero));
        const __m128i hi = blend(_mm_unpackhi_epi8(s4, zero), _mm_unpackhi_epi8(d4, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i)
        dst[i] = Over(src[i], dst[i]);
}

// One premultiplied colour over a row of straight pixels: what OverRow gives for a row of that colour.
void OverConst(std::uint32_t src, std::uint32_t* dst, int n)
{
    int i = 0;
#if defined(__x86_64__)
    if (WideBlend()) i = OverConstWide(src, dst, n);
#endif
    for (; i < n; ++i)
        dst[i] = Over(src, dst[i]);
}

inline std::uint32_t Unpremultiply(std::uint32_t p)
{
    const std::uint32_t a = p >> 24;
    if (a == 0 || a == 255) return a ? p : 0;
    const auto div = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (div((p >> 16) & 255) << 16) | (div((p >> 8) & 255) << 8) | div(p & 255);
}

std::uint64_t Mix(std::uint64_t h, std::uint64_t v)
{
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h * 0xff51afd7ed558ccdull;
}

std::uint64_t HashBytes(const void* data, std::size_t size)
{
    const auto* p = static_cast<const std::uint8_t*>(data);
    std::uint64_t h = 1469598103934665603ull ^ size;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8)
    {
        std::uint64_t word = 0;
        std::memcpy(&word, p + i, 8);
        h = Mix(h, word);
    }
    for (; i < size; ++i)
        h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// The least and the greatest x and y of the vertices' positions.
std::array<float, 4> PositionBox(std::span<const Vertex> vertices)
{
    float x0 = vertices.front().position.x, y0 = vertices.front().position.y, x1 = x0, y1 = y0;
    for (const Vertex& v : vertices)
    {
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
    }
    return {x0, y0, x1, y1};
}

// Whole pixels around a box of positions, a pixel more on each side than any draw of it reaches.
SDL_Rect Around(float x0, float y0, float x1, float y1)
{
    const auto clampInt = [](float v) { return static_cast<int>(std::clamp(v, -1.0e8f, 1.0e8f)); };
    const int left = clampInt(std::floor(x0)) - 2, top = clampInt(std::floor(y0)) - 2;
    return {left, top, clampInt(std::ceil(x1)) + 2 - left, clampInt(std::ceil(y1)) + 2 - top};
}

bool Overlap(const SDL_Rect& a, const SDL_Rect& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Holds(const SDL_Rect& outer, const SDL_Rect& inner)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b)
{
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

// Pictures not drawn for this many frames are dropped (a floor left lets its pictures go within two seconds),
// and all but this frame's once they pass the budget.
constexpr std::int64_t kPictureFrames = 120;
// The budget of kept pictures: six frames' pixels, what a screen full of characters, buildings and goods
// holds with the pictures of the frames just before (48 MiB at 1080 x 1920), and never less than 16 MiB.
constexpr std::size_t kPictureFramesHeld = 6;
constexpr std::size_t kLeastPictureBudget = std::size_t{16} << 20;
// Below this many pixels a mesh costs less to draw than to look up.
constexpr float kSmallestCachedArea = 256;
// A frame makes pictures of at most this share of its own pixels, past its first picture and one that had to
// wait on a frame before: a floor's or a screen's arrival, when everything of the frame before comes back at
// once, spreads its pictures over the next few frames, drawing the rest directly until their turn, rather
// than making them all in one; and a picture larger than the share is still made behind smaller ones that
// are made on every frame.
constexpr std::int64_t kPicturePixelsShare = 4;
// Shorter runs of one colour are blended with the rest of their row.
constexpr int kShortestEvenRun = 16;
// A frame's changed areas are drawn in bands of about this many pixels, handed to the band threads one at
// a time: small enough that a thread held up by the machine's other work leaves little for the rest to wait
// on, large enough that each band's look through the frame's draws costs nothing beside its pixels.
constexpr std::int64_t kBandPixels = 48 * 1024;
} // namespace

// ---- Creation

SdlRenderBackend::SdlRenderBackend(Private) {}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateWindowed(const WindowOptions& options,
                                                                   std::string* error)
{
    if (options.width <= 0 || options.height <= 0)
    {
        SetError(error, "window size " + std::to_string(options.width) + "x" +
                            std::to_string(options.height) + " is not positive");
        return nullptr;
    }
    if (options.highDpi) SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        SetError(error, SdlError("no display"));
        return nullptr;
    }
    auto backend = std::make_unique<SdlRenderBackend>(Private{});
    backend->m_videoStarted = true;
    std::string why;
    if (!VideoDriverShowsWindows(&why))
    {
        SetError(error, "no display: " + why);
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    backend->m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!backend->m_window)
    {
        SetError(error, SdlError("cannot open a window"));
        return nullptr;
    }
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (options.vsync) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    backend->m_renderer = SDL_CreateRenderer(backend->m_window, -1, rendererFlags);
    // Machines without a GPU driver (remote desktops, CI) still get a picture from the software one.
    if (!backend->m_renderer)
        backend->m_renderer = SDL_CreateRenderer(backend->m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!backend->InitRenderer(error)) return nullptr;
    return backend;
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateOffscreen(int width, int height, std::string* error)
{
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
    {
        SetError(error, "offscreen size " + std::to_string(width) + "x" + std::to_string(height) +
                            " is out of range");
        return nullptr;
    }
    auto backend = std::make_unique<SdlRenderBackend>(Private{});
    backend->m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!backend->m_surface)
    {
        SetError(error, SdlError("cannot make the offscreen picture"));
        return nullptr;
    }
    backend->m_renderer = SDL_CreateSoftwareRenderer(backend->m_surface);
    if (!backend->InitRenderer(error)) return nullptr;
    return backend;
}

bool SdlRenderBackend::VideoDriverShowsWindows(std::string* reason)
{
    const char* current = SDL_GetCurrentVideoDriver();
    if (!current)
    {
        SetError(reason, "SDL video is not started");
        return false;
    }
    const std::string driver = current;
    const bool invisible = driver == "offscreen" || driver == "dummy" || driver == "evdev";
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (invisible && !(asked && SDL_strcasecmp(asked, current) == 0))
    {
        SetError(reason, "only SDL's '" + driver + "' video driver started, which shows nothing");
        return false;
    }
    SetError(reason, "video driver " + driver);
    return true;
}

bool SdlRenderBackend::InitRenderer(std::string* error)
{
    if (!m_renderer)
    {
        SetError(error, SdlError("cannot make a renderer"));
        return false;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(m_renderer, &info) == 0)
    {
        m_software = (info.flags & SDL_RENDERER_SOFTWARE) != 0 || std::string(info.name) == "software";
        m_maxTextureSide = std::min(info.max_texture_width > 0 ? info.max_texture_width : 16384,
                                    info.max_texture_height > 0 ? info.max_texture_height : 16384);
    }
    if (!SDL_RenderTargetSupported(m_renderer))
        Log::Warning(std::string("renderer '") + info.name + "' cannot draw into textures");
    SyncLogicalSize();
    return true;
}

SdlRenderBackend::~SdlRenderBackend()
{
    JoinHelpers();
    m_batch = {};
    for (GpuPage& page : m_gpuPages)
        if (page.native) SDL_DestroyTexture(page.native);
    m_gpuPages.clear();
    m_listing = false;
    m_frameDraws.clear();
    m_frameTextures.clear();
    m_textCache.Clear();
    m_pictures.clear();
    // Handles may outlive us; their pixels go now, with the renderer that holds them.
    for (const auto& weak : m_textures)
    {
        if (auto texture = weak.lock())
        {
            texture->Detach();
            texture->Release();
            MarkInvalid(*texture);
        }
    }
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_surface) SDL_FreeSurface(m_surface);
    if (m_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::uint32_t SdlRenderBackend::GetWindowId() const
{
    return m_window ? SDL_GetWindowID(m_window) : 0;
}

std::string SdlRenderBackend::GetRendererName() const
{
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(m_renderer, &info) != 0) return "?";
    return info.name;
}

// ---- Sizes

Vector2Int SdlRenderBackend::GetOutputSize() const
{
    if (m_surface) return {m_surface->w, m_surface->h};
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return {w, h};
}

void SdlRenderBackend::SetLogicalSize(int width, int height)
{
    FlushBatch();
    // The frame's list is drawn at the scale it was made for.
    if (m_listing) DrawList(false);
    m_explicitLogicalSize = width > 0 && height > 0;
    if (m_explicitLogicalSize)
    {
        m_logicalSize = {width, height};
        SDL_RenderSetLogicalSize(m_renderer, width, height);
    }
    else
        SyncLogicalSize();
}

void SdlRenderBackend::SyncLogicalSize()
{
    if (m_explicitLogicalSize) return;
    // Without a chosen size we still set one, equal to the drawable pixels: SDL then maps pointer
    // positions from window points to those pixels, which keeps high-DPI windows consistent.
    const Vector2Int output = GetOutputSize();
    if (output.x <= 0 || output.y <= 0 || output == m_logicalSize) return;
    m_logicalSize = output;
    SDL_RenderSetLogicalSize(m_renderer, output.x, output.y);
}

Vector2Int SdlRenderBackend::GetDrawSize() const
{
    return m_logicalSize;
}

void SdlRenderBackend::WholeFrameViewport()
{
    FlushBatch();
    EndBatch();
    // SDL letterboxes a logical size through the viewport itself: a viewport set to "none" would put the
    // frame back in the window's corner, and SDL would then map the pointer there too. Setting the size again
    // places the frame for the window's present size (cheap: a scale and a rectangle).
    if (m_logicalSize.x > 0 && m_logicalSize.y > 0 && !GetRenderTarget())
        SDL_RenderSetLogicalSize(m_renderer, m_logicalSize.x, m_logicalSize.y);
    else
        SDL_RenderSetViewport(m_renderer, nullptr);
}

void SdlRenderBackend::SetViewport(std::optional<RectInt> viewport)
{
    WholeFrameViewport();
    if (!viewport) return;
    // A part of the frame, counted from the frame's corner, wherever the letterbox put it.
    SDL_Rect frame{};
    SDL_RenderGetViewport(m_renderer, &frame);
    const SDL_Rect r{frame.x + viewport->x, frame.y + viewport->y, viewport->width, viewport->height};
    SDL_RenderSetViewport(m_renderer, &r);
}

// ---- Frames

void SdlRenderBackend::DoBeginFrame(Color clearColor)
{
    FlushBatch();
    SyncLogicalSize();
    WholeFrameViewport();
    const Color32 c = Color32::From(clearColor);
    m_frameDraws.clear();
    m_frameTextures.clear();
    m_pixelsDrawn = 0;
    m_pixelsBanded = 0;
    m_bytesReadAhead = 0;
    m_copiesOnCpuCount = 0;
    m_picturePixelsMade = 0;
    m_waitedPictureMade = false;
    m_listing = m_surface && m_redrawChangesOnly && CachesPictures() &&
                m_surface->format->format == SDL_PIXELFORMAT_ARGB8888;
    if (m_listing)
    {
        // Cleared with the rest of the list, where it is drawn again.
        m_frameClear = SDL_MapRGBA(m_surface->format, c.r, c.g, c.b, c.a);
        return;
    }
    m_beforeValid = false;
    if (m_window && GetOutputSize() != m_logicalSize)
    {
        // A window of another shape than the game's frame (resized, or on the whole screen): the bars beside
        // the frame are black, and only the frame takes the scene's colour.
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(m_renderer, nullptr);
    }
    else
    {
        SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderClear(m_renderer);
    }
    if (m_surface) m_pixelsDrawn = static_cast<std::int64_t>(m_surface->w) * m_surface->h;
}

void SdlRenderBackend::DoEndFrame()
{
    FlushBatch();
    FinishTiles();
    if (m_listing)
        DrawList(true);
    else
        m_beforeValid = false;
    TrimPictures();
    TrimFileArt();
    if (m_window)
    {
        if (m_keepLastFrame)
        {
            const Vector2Int size = GetOutputSize();
            if (!DoReadPixels(m_lastFrame, {0, 0, size.x, size.y})) m_lastFrame = Image();
        }
        SDL_RenderPresent(m_renderer);
    }
    else
        SDL_RenderFlush(m_renderer);
}

bool SdlRenderBackend::ReadSurface(Image& out) const
{
    SDL_RenderFlush(m_renderer);
    Image image(m_surface->w, m_surface->h);
    if (SDL_ConvertPixels(m_surface->w, m_surface->h, m_surface->format->format, m_surface->pixels,
                          m_surface->pitch, SDL_PIXELFORMAT_RGBA32, image.Pixels().data(),
                          m_surface->w * 4) != 0)
        return false;
    out = std::move(image);
    return true;
}

bool SdlRenderBackend::ReadLastFrame(Image& out)
{
    FlushBatch();
    if (m_listing) DrawList(false);
    if (m_surface) return ReadSurface(out);
    if (m_lastFrame.Empty()) return false;
    out = m_lastFrame;
    return true;
}

// ---- Textures

std::shared_ptr<SdlTexture> SdlRenderBackend::Adopt(SDL_Texture* native, int width, int height, bool target,
                                                    std::string name)
{
    auto texture = std::make_shared<SdlTexture>(*this, native, width, height, target, std::move(name));
    Keep(texture);
    return texture;
}

SdlRenderBackend::ArtHeld SdlRenderBackend::GetArtHeld() const
{
    ArtHeld held;
    for (const auto& weak : m_textures)
        if (const auto texture = weak.lock(); texture && texture->Made())
        {
            ++held.textures;
            held.textureBytes += static_cast<std::size_t>(texture->Width()) * texture->Height() * 4;
        }
    held.pictures = m_pictures.size();
    held.pictureBytes = m_pictureBytes;
    return held;
}

std::size_t SdlRenderBackend::PictureBudget() const
{
    const Vector2Int size = GetOutputSize();
    const std::size_t frame =
        static_cast<std::size_t>(std::max(size.x, 1)) * static_cast<std::size_t>(std::max(size.y, 1)) * 4;
    if (m_pictureBudgetFrames <= 0) return std::max(kLeastPictureBudget, frame * kPictureFramesHeld);
    return frame * static_cast<std::size_t>(m_pictureBudgetFrames);
}

void SdlRenderBackend::LetGoOfKeptPictures()
{
    m_pictures.clear();
    m_pictureBytes = 0;
    m_seenPictures.clear();
    m_picturesWaiting.clear();
    m_meshMemos.clear();
    m_pictureKey = {};
#if defined(__GLIBC__)
    // The pictures were many blocks of the heap between others still used: their pages go back now, not when
    // the heap's top comes free.
    malloc_trim(0);
#endif
}

void SdlRenderBackend::Keep(const std::shared_ptr<SdlTexture>& texture)
{
    if (m_textures.size() >= 64 && m_textures.size() == m_textures.capacity())
        std::erase_if(m_textures, [](const auto& w) { return w.expired(); });
    m_textures.push_back(texture);
}

TexturePtr SdlRenderBackend::DoCreateTexture(int width, int height, std::span<const std::uint8_t> rgba,
                                             const TextureOptions& options, std::string name)
{
    if (width > m_maxTextureSide || height > m_maxTextureSide)
    {
        Log::Error("CreateTexture '" + name + "': " + std::to_string(width) + "x" + std::to_string(height) +
                   " is larger than this renderer's " + std::to_string(m_maxTextureSide));
        return nullptr;
    }
    SDL_Texture* native =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, TextureAccess(options), width, height);
    if (!native || SDL_UpdateTexture(native, nullptr, rgba.data(), width * 4) != 0)
    {
        Log::Error("CreateTexture '" + name + "': " + SDL_GetError());
        if (native) SDL_DestroyTexture(native);
        return nullptr;
    }
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(native, options.filter == TextureFilter::Nearest ? SDL_ScaleModeNearest
                                                                             : SDL_ScaleModeLinear);
    return Adopt(native, width, height, false, std::move(name));
}

TexturePtr SdlRenderBackend::DoCreateTextureWrittenBy(int width, int height, const PixelWriter& write,
                                                      const TextureOptions& options, std::string name)
{
    if (width > m_maxTextureSide || height > m_maxTextureSide)
    {
        Log::Error("CreateTexture '" + name + "': " + std::to_string(width) + "x" + std::to_string(height) +
                   " is larger than this renderer's " + std::to_string(m_maxTextureSide));
        return nullptr;
    }
    // Only a streaming texture hands out its own pixels (the software renderer's without a copy); any other
    // is written into a picture first and uploaded.
    if (TextureAccess(options) != SDL_TEXTUREACCESS_STREAMING)
        return RenderBackend::DoCreateTextureWrittenBy(width, height, write, options, std::move(name));
    SDL_Texture* native =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
    void* pixels = nullptr;
    int pitch = 0;
    if (!native || SDL_LockTexture(native, nullptr, &pixels, &pitch) != 0)
    {
        Log::Error("CreateTexture '" + name + "': " + SDL_GetError());
        if (native) SDL_DestroyTexture(native);
        return nullptr;
    }
    const bool written = write({static_cast<std::uint8_t*>(pixels), static_cast<std::size_t>(pitch) * height},
                               static_cast<std::size_t>(pitch));
    SDL_UnlockTexture(native);
    if (!written)
    {
        Log::Error("CreateTexture '" + name + "': its pixels could not be written");
        SDL_DestroyTexture(native);
        return nullptr;
    }
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(native, options.filter == TextureFilter::Nearest ? SDL_ScaleModeNearest
                                                                             : SDL_ScaleModeLinear);
    return Adopt(native, width, height, false, std::move(name));
}

TexturePtr SdlRenderBackend::DoCreateTexture(std::shared_ptr<const RawPixelsFile> file, const RectInt& area,
                                             const TextureOptions& options, std::string name)
{
    if (area.width > m_maxTextureSide || area.height > m_maxTextureSide)
    {
        Log::Error("CreateTexture '" + name + "': " + std::to_string(area.width) + "x" +
                   std::to_string(area.height) + " is larger than this renderer's " +
                   std::to_string(m_maxTextureSide));
        return nullptr;
    }
    auto texture = std::make_shared<SdlTexture>(*this, m_renderer, std::move(file), area, options,
                                                std::move(name), TextureAccess(options));
    Keep(texture);
    return texture;
}

bool SdlRenderBackend::DoUpdateTexture(Texture& texture, const RectInt& area,
                                       std::span<const std::uint8_t> rgba)
{
    FlushBatch();
    auto& sdl = static_cast<SdlTexture&>(texture);
    TextureChanging(texture.Id(), &area, sdl.Native(), rgba);
    sdl.Changed();
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    if (sdl.Native() && SDL_UpdateTexture(sdl.Native(), &rect, rgba.data(), area.width * 4) == 0)
    {
        sdl.KeepOwnPixels();
        return true;
    }
    Log::Error("UpdateTexture '" + texture.Name() + "': " + SDL_GetError());
    return false;
}

TexturePtr SdlRenderBackend::DoCreateRenderTarget(int width, int height, std::string name)
{
    if (!SDL_RenderTargetSupported(m_renderer))
    {
        Log::Error("CreateRenderTarget '" + name + "': this renderer cannot draw into textures");
        return nullptr;
    }
    SDL_Texture* native =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!native)
    {
        Log::Error("CreateRenderTarget '" + name + "': " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    // New target memory holds whatever was there; start it transparent.
    SDL_Texture* previous = SDL_GetRenderTarget(m_renderer);
    SDL_SetRenderTarget(m_renderer, native);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
    SDL_RenderClear(m_renderer);
    SDL_SetRenderTarget(m_renderer, previous);
    return Adopt(native, width, height, true, std::move(name));
}

bool SdlRenderBackend::DoLetGoOfPixels(Texture& texture)
{
    FlushBatch();
    auto& sdl = static_cast<SdlTexture&>(texture);
    return sdl.Unmake();
}

void SdlRenderBackend::TrimFileArt()
{
    // Every half second: a look over every texture costs more than a frame should pay each time.
    const std::int64_t frame = FramesEnded() + 1;
    if (frame % 30 != 0) return;
    struct Held
    {
        SdlTexture* texture;
        std::int64_t lastRead;
        std::size_t bytes;
    };
    std::vector<Held> held;
    std::size_t bytes = 0;
    for (const auto& weak : m_textures)
        if (const auto texture = weak.lock();
            texture && (texture->Made() || texture->RowsRead()) && texture->HasFile())
        {
            const std::size_t size = static_cast<std::size_t>(texture->Width()) * texture->Height() * 4;
            // Unseen for a while (a floor or a screen left), or seen but drawn only through kept pictures of
            // it for a while (a sprite the offscreen frame shows stretched or at its size, whose picture
            // holds what it shows).
            if (texture->LastDrawn() < frame - FileArtUnseenFrames ||
                (texture->LastDrawn() >= frame - FileArtUnreadFrames &&
                 texture->LastRead() < frame - FileArtUnreadFrames))
            {
                texture->Unmake();
                continue;
            }
            held.push_back({texture.get(), texture->LastRead(), size});
            bytes += size;
        }
    if (bytes > FileArtBudget)
    {
        // The longest unread first, never one this frame read.
        std::sort(held.begin(), held.end(),
                  [](const Held& a, const Held& b) { return a.lastRead < b.lastRead; });
        for (const Held& h : held)
        {
            if (bytes <= FileArtBudget || h.lastRead >= frame) break;
            h.texture->Unmake();
            bytes -= h.bytes;
        }
    }
    m_fileArtBytes = bytes;
#if defined(__GLIBC__)
    // The pixels let go of, and the pictures, lists and tiles a walk makes and drops, were blocks of the heap
    // between others still used: the free pages go back every half second, not when the heap's top comes
    // free, so that the frames after reuse what is resident instead of growing the process.
    malloc_trim(0);
#endif
}

void SdlRenderBackend::DoDestroyTexture(Texture& texture)
{
    FlushBatch();
    static_cast<SdlTexture&>(texture).Release();
}

bool SdlRenderBackend::DoSetRenderTarget(Texture* target)
{
    FlushBatch();
    SDL_Texture* native = target ? static_cast<SdlTexture*>(target)->Native() : nullptr;
    if (target)
    {
        // What is drawn into it from now on changes it.
        TextureChanging(target->Id());
        static_cast<SdlTexture*>(target)->Changed();
    }
    if (SDL_SetRenderTarget(m_renderer, native) != 0)
    {
        Log::Error("SetRenderTarget: " + std::string(SDL_GetError()));
        return false;
    }
    return true;
}

void SdlRenderBackend::DoClear(Color32 c)
{
    FlushBatch();
    if (KeepsDraw())
    {
        // The whole frame, whatever the viewport and the clip.
        FrameDraw draw;
        draw.kind = FrameDraw::Kind::Fill;
        draw.fill = SDL_MapRGBA(m_surface->format, c.r, c.g, c.b, c.a);
        draw.area = {0, 0, m_surface->w, m_surface->h};
        draw.bounds = draw.area;
        draw.viewport = draw.area;
        draw.signature = Mix(Mix(0x636c656172ull, draw.fill), 0);
        List(std::move(draw));
        return;
    }
    SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(m_renderer);
}

bool SdlRenderBackend::DoReadPixels(Image& out, const RectInt& area)
{
    FlushBatch();
    if (Listing()) DrawList(false);
    if (m_surface && !GetRenderTarget())
    {
        Image whole;
        if (!ReadSurface(whole)) return false;
        Image part(area.width, area.height);
        for (int y = 0; y < area.height; ++y)
            std::memcpy(part.Pixels().data() + static_cast<std::size_t>(y) * area.width * 4,
                        whole.Pixels().data() +
                            (static_cast<std::size_t>(area.y + y) * whole.Width() + area.x) * 4,
                        static_cast<std::size_t>(area.width) * 4);
        out = std::move(part);
        return true;
    }
    // SDL reads in output pixels, limited to the viewport; widen it to the whole target meanwhile.
    SDL_Rect viewport;
    SDL_RenderGetViewport(m_renderer, &viewport);
    int logicalW = 0;
    int logicalH = 0;
    SDL_RenderGetLogicalSize(m_renderer, &logicalW, &logicalH);
    const bool onFrame = !GetRenderTarget();
    if (onFrame && logicalW > 0) SDL_RenderSetLogicalSize(m_renderer, 0, 0);
    SDL_RenderSetViewport(m_renderer, nullptr);
    Image image(area.width, area.height);
    const SDL_Rect r{area.x, area.y, area.width, area.height};
    const bool ok = SDL_RenderReadPixels(m_renderer, &r, SDL_PIXELFORMAT_RGBA32, image.Pixels().data(),
                                         area.width * 4) == 0;
    if (onFrame && logicalW > 0) SDL_RenderSetLogicalSize(m_renderer, logicalW, logicalH);
    SDL_RenderSetViewport(m_renderer, &viewport);
    if (!ok)
    {
        Log::Error("ReadPixels: " + std::string(SDL_GetError()));
        return false;
    }
    out = std::move(image);
    return true;
}

// ---- Drawing

// ---- Batches: on the GPU, triangles of one texture drawn one after another go as one draw

void SdlRenderBackend::Batch(SDL_Texture* native, BlendMode blend, std::span<const Vertex> vertices,
                             std::span<const int> indices)
{
    // Indices past what one draw can address start a batch of their own.
    constexpr std::size_t kMostBatchVertices = std::size_t{1} << 20;
    if (!m_batch.indices.empty() && (m_batch.native != native || m_batch.blend != blend ||
                                     m_batch.vertices.size() + vertices.size() > kMostBatchVertices))
        FlushBatch();
    m_batch.native = native;
    m_batch.blend = blend;
    const int base = static_cast<int>(m_batch.vertices.size());
    m_batch.vertices.insert(m_batch.vertices.end(), vertices.begin(), vertices.end());
    for (const int i : indices)
        m_batch.indices.push_back(base + i);
}

void SdlRenderBackend::FlushBatch()
{
    if (m_batch.indices.empty()) return;
    if (m_batch.native)
        SDL_SetTextureBlendMode(m_batch.native, ToSdl(m_batch.blend));
    else
        SDL_SetRenderDrawBlendMode(m_renderer, ToSdl(m_batch.blend));
    const std::vector<Vertex>& v = m_batch.vertices;
    SDL_RenderGeometryRaw(m_renderer, m_batch.native, &v.front().position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&v.front().color), sizeof(Vertex),
                          m_batch.native ? &v.front().uv.x : nullptr, sizeof(Vertex),
                          static_cast<int>(v.size()), m_batch.indices.data(),
                          static_cast<int>(m_batch.indices.size()), sizeof(int));
    m_batch.vertices.clear();
    m_batch.indices.clear();
    m_batch.native = nullptr;
}

SDL_Texture* SdlRenderBackend::PageWith(SdlTexture& sprite, const AtlasPages::Place& place)
{
    const int side = Pages().Side();
    if (place.page < 0 || side > m_maxTextureSide || !sprite.HasFile()) return nullptr;
    if (m_gpuPages.size() <= static_cast<std::size_t>(place.page))
        m_gpuPages.resize(static_cast<std::size_t>(place.page) + 1);
    GpuPage& page = m_gpuPages[static_cast<std::size_t>(place.page)];
    if (!page.native)
    {
        page.native =
            SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, side, side);
        if (!page.native)
        {
            Log::Error("A shared page of " + std::to_string(side) + " pixels: " + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureScaleMode(page.native, SDL_ScaleModeLinear);
    }
    page.serial = place.serial;
    if (sprite.uploadedPage == place.page && sprite.uploadedSerial == place.serial) return page.native;
    // The sprite's rows with a ring of one pixel repeating its edge, as a texture of its own is clamped.
    const int w = place.area.width, h = place.area.height;
    const std::size_t pitch = static_cast<std::size_t>(w + 2) * 4;
    m_pageUpload.assign(pitch * static_cast<std::size_t>(h + 2), 0);
    std::uint8_t* rows = m_pageUpload.data();
    if (sprite.ReadFilePixels(std::span<std::uint8_t>(rows + pitch + 4, pitch * h - 8), pitch))
    {
        for (int y = 1; y <= h; ++y)
        {
            std::uint8_t* row = rows + pitch * static_cast<std::size_t>(y);
            std::memcpy(row, row + 4, 4);
            std::memcpy(row + pitch - 4, row + pitch - 8, 4);
        }
        std::memcpy(rows, rows + pitch, pitch);
        std::memcpy(rows + pitch * static_cast<std::size_t>(h + 1),
                    rows + pitch * static_cast<std::size_t>(h), pitch);
    }
    // A batch drawing from the page already reads other places of it, which stay as they are.
    const SDL_Rect rect{place.area.x - 1, place.area.y - 1, w + 2, h + 2};
    if (SDL_UpdateTexture(page.native, &rect, rows, static_cast<int>(pitch)) != 0)
    {
        Log::Error("A sprite onto its shared page '" + sprite.Name() + "': " + SDL_GetError());
        return nullptr;
    }
    sprite.uploadedPage = place.page;
    sprite.uploadedSerial = place.serial;
    return page.native;
}

void SdlRenderBackend::DoDrawGeometryFromPage(const Texture& texture, const AtlasPages::Place& place,
                                              std::span<const Vertex> vertices, std::span<const int> indices,
                                              BlendMode blend)
{
    // On the CPU a texture switch costs nothing, and a page would hold art that is never drawn.
    SDL_Texture* page =
        m_software ? nullptr
                   : PageWith(const_cast<SdlTexture&>(static_cast<const SdlTexture&>(texture)), place);
    if (!page)
    {
        DoDrawGeometry(&texture, vertices, indices, blend);
        return;
    }
    const float side = static_cast<float>(Pages().Side());
    const float w = static_cast<float>(texture.Width()), h = static_cast<float>(texture.Height());
    const float x = static_cast<float>(place.area.x), y = static_cast<float>(place.area.y);
    m_pageVertices.assign(vertices.begin(), vertices.end());
    for (Vertex& v : m_pageVertices)
        v.uv = {(x + v.uv.x * w) / side, (y + v.uv.y * h) / side};
    Batch(page, blend, m_pageVertices, indices);
}

void SdlRenderBackend::DoLetGoOfPages()
{
    for (std::size_t i = 0; i < m_gpuPages.size(); ++i)
        if (m_gpuPages[i].native && !Pages().Live(static_cast<int>(i)))
        {
            if (m_batch.native == m_gpuPages[i].native) FlushBatch();
            SDL_DestroyTexture(m_gpuPages[i].native);
            m_gpuPages[i] = {};
        }
}

void SdlRenderBackend::DoDrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                                      std::span<const int> indices, BlendMode blend)
{
    const auto* sdl = static_cast<const SdlTexture*>(texture);
    // On the CPU a sprite read from a file is drawn mostly from kept pictures of it, which need none of its
    // own pixels: they are read (again) only when a draw below takes texels from them.
    const bool readWhenNeeded = m_software && sdl && sdl->HasFile();
    SDL_Texture* native = !sdl ? nullptr : readWhenNeeded ? sdl->NativeIfHeld() : sdl->Native();
    if (m_software) FlushBatch();
    // A texture whose pixels could not be made draws nothing, never a plain shape in its place.
    if (texture && !native && !readWhenNeeded) return;
    if (native)
        SDL_SetTextureBlendMode(native, ToSdl(blend));
    else if (!texture)
        SDL_SetRenderDrawBlendMode(m_renderer, ToSdl(blend));
    if (!texture && m_software && DrawCachedMesh(vertices, indices, blend)) return;
    SoftTriangles::Source fileTexels;
    bool inPlace = false, linear = false;
    if (texture && m_software)
    {
        // The software rasteriser maps textures per triangle with limited precision (seams between
        // neighbouring triangles) and overflows on huge ones; axis-aligned quads go through its exact
        // scaled blit instead, and only what is left is drawn as triangles.
        m_restIndices.clear();
        for (std::size_t i = 0; i + 5 < indices.size(); i += 6)
            if (!BlitQuad(*static_cast<const SdlTexture*>(texture), native, vertices, indices.subspan(i, 6),
                          blend))
                m_restIndices.insert(m_restIndices.end(), indices.begin() + static_cast<std::ptrdiff_t>(i),
                                     indices.begin() + static_cast<std::ptrdiff_t>(i + 6));
        for (std::size_t i = indices.size() - indices.size() % 6; i < indices.size(); ++i)
            m_restIndices.push_back(indices[i]);
        if (m_restIndices.empty()) return;
        if (DrawCachedTexturedMesh(*texture, native, vertices, m_restIndices, blend)) return;
        // Drawn from its file's rows in place where they are mapped, else from its own pixels.
        inPlace = !native && CpuTexels(*sdl, nullptr, fileTexels, linear);
        if (!inPlace && !(native = Texels(*texture, native, blend))) return;
        indices = m_restIndices;
        SplitLargeTriangles(vertices, indices, texture->Width());
        if (!m_splitIndices.empty())
        {
            vertices = m_splitVertices;
            indices = m_splitIndices;
        }
    }
    if (DrawTrianglesHere(texture, native, inPlace ? &fileTexels : nullptr, vertices, indices, blend)) return;
    if (inPlace && !(native = Texels(*texture, nullptr, blend))) return;
    const auto geometry = [this, native, blend](std::span<const Vertex> v, std::span<const int> i)
    {
        if (native)
            SDL_SetTextureBlendMode(native, ToSdl(blend));
        else
            SDL_SetRenderDrawBlendMode(m_renderer, ToSdl(blend));
        SDL_RenderGeometryRaw(m_renderer, native, &v.front().position.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&v.front().color), sizeof(Vertex),
                              native ? &v.front().uv.x : nullptr, sizeof(Vertex), static_cast<int>(v.size()),
                              i.data(), static_cast<int>(i.size()), sizeof(int));
    };
    if (!KeepsDraw())
    {
        if (!m_software)
        {
            Batch(native, blend, vertices, indices);
            return;
        }
        geometry(vertices, indices);
        return;
    }
    const auto [x0, y0, x1, y1] = PositionBox(vertices);
    std::uint64_t signature =
        Mix(Mix(0x67656f6dull, TextureStamp(texture)), static_cast<std::uint64_t>(blend));
    signature = Mix(signature, HashBytes(vertices.data(), vertices.size_bytes()));
    signature = Mix(signature, HashBytes(indices.data(), indices.size_bytes()));
    DrawThroughSdl(signature, Around(x0, y0, x1, y1), false, texture ? texture->Id() : 0,
                   [geometry, v = std::vector<Vertex>(vertices.begin(), vertices.end()),
                    i = std::vector<int>(indices.begin(), indices.end())] { geometry(v, i); });
}

int SdlRenderBackend::TextureAccess() const
{
    return m_surface ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
}

int SdlRenderBackend::TextureAccess(const TextureOptions& options) const
{
    return options.streaming ? SDL_TEXTUREACCESS_STREAMING : TextureAccess();
}

bool SdlRenderBackend::SoftSource(SDL_Texture* native, SoftTriangles::Source& out) const
{
    Uint32 format = 0;
    int access = 0, tw = 0, th = 0;
    if (!m_surface || SDL_QueryTexture(native, &format, &access, &tw, &th) != 0 ||
        access != SDL_TEXTUREACCESS_STREAMING ||
        (format != SDL_PIXELFORMAT_RGBA32 && format != SDL_PIXELFORMAT_ARGB8888))
        return false;
    void* texels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(native, nullptr, &texels, &pitch) != 0) return false;
    SDL_UnlockTexture(native);
    out = {static_cast<const std::uint8_t*>(texels), pitch, tw, th, format == SDL_PIXELFORMAT_ARGB8888};
    return true;
}

bool SdlRenderBackend::SoftDrawable(std::span<const Vertex> vertices, std::span<const int> indices,
                                    const SoftTriangles::Source* source, bool seeThroughPlain)
{
    // SDL refuses the whole call over a texture coordinate outside the texture, and copies a pair of
    // triangles that make an upright rectangle as a rectangle: both are left to it, but for rectangles drawn
    // one texel to a pixel (a text's glyphs), which SoftDraw draws texel for pixel. Of plain colours only
    // opaque ones are drawn here, but for see-through ones blended onto the frame itself.
    for (const Vertex& v : vertices)
        if (source ? !(v.uv.x >= 0 && v.uv.y >= 0 && v.uv.x <= 1 && v.uv.y <= 1)
                   : v.color.a != 255 && !seeThroughPlain)
            return false;
    // A plain mesh goes by the renderer's own rule for which pairs it fills as rectangles (a rounded panel's
    // fan has right angles, but no such pair); a textured one still by any right angle at all.
    if (!source) return SoftTriangles::PlainMeshAllTriangles(vertices, indices);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
    {
        if (source && i + 5 < indices.size())
        {
            SoftTriangles::Corner six[6];
            for (std::size_t k = 0; k < 6; ++k)
                six[k] = SoftTriangles::Snap(vertices[static_cast<std::size_t>(indices[i + k])],
                                             source->width, source->height);
            if (SoftTriangles::IsPixelQuad(six))
            {
                i += 3;
                continue;
            }
        }
        for (int k = 0; k < 3; ++k)
        {
            const Vector2 a = vertices[static_cast<std::size_t>(indices[i + k])].position;
            const Vector2 b = vertices[static_cast<std::size_t>(indices[i + (k + 1) % 3])].position;
            const Vector2 c = vertices[static_cast<std::size_t>(indices[i + (k + 2) % 3])].position;
            if ((a.x == b.x && a.y == c.y) || (a.y == b.y && a.x == c.x)) return false;
        }
    }
    return true;
}

void SdlRenderBackend::SoftDraw(const SoftTriangles::Source* source, std::span<const Vertex> vertices,
                                std::span<const int> indices, const SoftTriangles::Target& target,
                                int offsetX, int offsetY, bool blend)
{
    const int tw = source ? source->width : 0, th = source ? source->height : 0;
    thread_local std::vector<SoftTriangles::Corner> corners;
    corners.clear();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        for (std::size_t k = 0; k < 3; ++k)
            corners.push_back(SoftTriangles::Snap(vertices[static_cast<std::size_t>(indices[i + k])], tw, th,
                                                  offsetX, offsetY));
    SoftTriangles::DrawAll(source, corners.data(), corners.size(), target, blend);
}

bool SdlRenderBackend::FlushedDrawArea(SDL_Rect& viewport, SDL_Rect& area)
{
    SDL_RenderFlush(m_renderer);
    SDL_RenderGetViewport(m_renderer, &viewport);
    area = viewport;
    if (!SDL_RenderIsClipEnabled(m_renderer)) return true;
    SDL_Rect clip;
    SDL_RenderGetClipRect(m_renderer, &clip);
    clip.x += viewport.x;
    clip.y += viewport.y;
    return SDL_IntersectRect(&viewport, &clip, &area) == SDL_TRUE;
}

bool SdlRenderBackend::DrawTrianglesHere(const Texture* texture, SDL_Texture* native,
                                         const SoftTriangles::Source* fileTexels,
                                         std::span<const Vertex> vertices, std::span<const int> indices,
                                         BlendMode blend)
{
    if (!m_surface || GetRenderTarget() || (blend != BlendMode::Alpha && blend != BlendMode::None) ||
        !CachesPictures() || m_surface->format->format != SDL_PIXELFORMAT_ARGB8888)
        return false;
    // Every corner at one point (a shape scaled to nothing as it pops in) draws no pixel, triangles or
    // rectangles alike.
    if (SoftTriangles::AllAtOnePoint(vertices, indices)) return true;
    SoftTriangles::Source source;
    const bool textured = native || fileTexels;
    if (fileTexels)
        source = *fileTexels;
    else if (native && !SoftSource(native, source))
        return false;
    if (SoftDrawable(vertices, indices, textured ? &source : nullptr, blend == BlendMode::Alpha))
        return DrawTrianglesOnCpu(texture, textured, source, vertices, indices, blend);
    // A plain mesh blended over the frame that the renderer draws partly as rectangles (an outline's straight
    // sides): its runs of triangles drawn here and its rectangles filled by the renderer itself, in order.
    if (textured || blend != BlendMode::Alpha ||
        !SoftTriangles::PlanPlainMesh(vertices, indices, m_plainPieces))
        return false;
    for (std::size_t k = 0; k < m_plainPieces.size(); ++k)
    {
        const SoftTriangles::PlainPiece piece = m_plainPieces[k];
        if (piece.isRectangle)
        {
            const SoftTriangles::PlainRectangle& r = piece.rectangle;
            DoFillRect({r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0}, r.color, blend);
        }
        else
            DrawTrianglesOnCpu(nullptr, false, source, vertices,
                               indices.subspan(piece.begin, piece.end - piece.begin), blend);
    }
    return true;
}

bool SdlRenderBackend::DrawTrianglesOnCpu(const Texture* texture, bool textured,
                                          const SoftTriangles::Source& source,
                                          std::span<const Vertex> vertices, std::span<const int> indices,
                                          BlendMode blend)
{
    // After whatever the renderer still has queued, within the viewport narrowed by the clip.
    SDL_Rect viewport, area;
    if (!FlushedDrawArea(viewport, area)) return true;
    if (KeepsDraw())
    {
        FrameDraw draw;
        draw.kind = FrameDraw::Kind::Triangles;
        draw.textured = textured;
        draw.source = source;
        draw.blend = blend == BlendMode::Alpha;
        draw.area = area;
        draw.viewport = viewport;
        const int tw = textured ? source.width : 0, th = textured ? source.height : 0;
        draw.corners.reserve(indices.size() - indices.size() % 3);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            for (std::size_t k = 0; k < 3; ++k)
            {
                const SoftTriangles::Corner c = SoftTriangles::Snap(
                    vertices[static_cast<std::size_t>(indices[i + k])], tw, th, viewport.x, viewport.y);
                if (draw.corners.empty()) x0 = x1 = c.x, y0 = y1 = c.y;
                x0 = std::min(x0, c.x), y0 = std::min(y0, c.y), x1 = std::max(x1, c.x),
                y1 = std::max(y1, c.y);
                // Each row starts from edge functions kept in 32 bits, as the renderer keeps them: only
                // corners near enough to the frame give the same pixels wherever a row starts.
                draw.cuttable = draw.cuttable && std::abs(c.x) < (1 << 14) && std::abs(c.y) < (1 << 14);
                draw.corners.push_back(c);
            }
        if (draw.corners.empty()) return true;
        if (textured)
        {
            // Each pixel's texel lies between the corners' (a texel either side for the rounding), taken from
            // the nearest edge outside the texture.
            int u0 = draw.corners.front().u, u1 = u0, v0 = draw.corners.front().v, v1 = v0;
            for (const SoftTriangles::Corner& c : draw.corners)
                u0 = std::min(u0, c.u), u1 = std::max(u1, c.u), v0 = std::min(v0, c.v),
                v1 = std::max(v1, c.v);
            u0 = std::clamp(u0 - 1, 0, tw - 1), u1 = std::clamp(u1 + 1, 0, tw - 1);
            v0 = std::clamp(v0 - 1, 0, th - 1), v1 = std::clamp(v1 + 1, 0, th - 1);
            draw.texels = {u0, v0, u1 - u0 + 1, v1 - v0 + 1};
        }
        std::uint64_t signature = Mix(Mix(0x74726973ull, TextureStamp(texture)), draw.blend ? 1 : 0);
        signature =
            Mix(signature, HashBytes(draw.corners.data(), draw.corners.size() * sizeof(draw.corners[0])));
        draw.signature = signature;
        // Corners are in half pixels; the pixels covered lie within them.
        const SDL_Rect footprint{(x0 >> 1) - 1, (y0 >> 1) - 1, ((x1 - x0) >> 1) + 3, ((y1 - y0) >> 1) + 3};
        KeepDraw(std::move(draw), footprint, texture ? texture->Id() : 0);
        return true;
    }
    const SoftTriangles::Target target{static_cast<std::uint32_t*>(m_surface->pixels),
                                       m_surface->pitch / 4,
                                       m_surface->w,
                                       m_surface->h,
                                       {area.x, area.y, area.w, area.h}};
    SoftDraw(textured ? &source : nullptr, vertices, indices, target, viewport.x, viewport.y,
             blend == BlendMode::Alpha);
    return true;
}

bool SdlRenderBackend::UprightQuad(const Texture& texture, std::span<const Vertex> vertices,
                                   std::span<const int> six, SDL_Rect& src, SDL_FRect& dst, int& flip,
                                   Color32& tint)
{
    // Two triangles over four corners of an upright rectangle, with one colour and texture coordinates
    // that follow the corners.
    int corner[4];
    int count = 0;
    for (int index : six)
    {
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) return false;
        bool seen = false;
        for (int k = 0; k < count; ++k)
            seen = seen || corner[k] == index;
        if (seen) continue;
        if (count == 4) return false;
        corner[count++] = index;
    }
    if (count != 4) return false;
    const Vertex& v0 = vertices[static_cast<std::size_t>(corner[0])];
    float x0 = v0.position.x, x1 = x0, y0 = v0.position.y, y1 = y0;
    for (int k = 1; k < 4; ++k)
    {
        const Vertex& v = vertices[static_cast<std::size_t>(corner[k])];
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    if (x1 - x0 < 1 || y1 - y0 < 1) return false;
    float u0 = 0, u1 = 0, w0 = 0, w1 = 0;
    bool haveU0 = false, haveU1 = false, haveW0 = false, haveW1 = false;
    auto same = [](float a, float b) { return std::fabs(a - b) < 1e-4f; };
    for (int k = 0; k < 4; ++k)
    {
        const Vertex& v = vertices[static_cast<std::size_t>(corner[k])];
        if (!(v.color == v0.color)) return false;
        const bool left = same(v.position.x, x0), right = same(v.position.x, x1);
        const bool top = same(v.position.y, y0), bottom = same(v.position.y, y1);
        if (left == right || top == bottom) return false;
        auto take = [&](float& slot, bool& have, float value)
        {
            if (have) return same(slot, value);
            slot = value;
            have = true;
            return true;
        };
        if (!(left ? take(u0, haveU0, v.uv.x) : take(u1, haveU1, v.uv.x))) return false;
        if (!(top ? take(w0, haveW0, v.uv.y) : take(w1, haveW1, v.uv.y))) return false;
    }
    if (!(haveU0 && haveU1 && haveW0 && haveW1)) return false;
    const float tw = static_cast<float>(texture.Width()), th = static_cast<float>(texture.Height());
    src = {static_cast<int>(std::lround(std::min(u0, u1) * tw)),
           static_cast<int>(std::lround(std::min(w0, w1) * th)),
           static_cast<int>(std::lround(std::fabs(u1 - u0) * tw)),
           static_cast<int>(std::lround(std::fabs(w1 - w0) * th))};
    if (src.w <= 0 || src.h <= 0) return false;
    // The renderer cuts a copy's place and size to whole pixels apart, so that two quads sharing an edge
    // (the nine parts of a sliced image) could leave a line between them; each edge is put on the nearest
    // pixel boundary instead, the same for both sides of it.
    const float left = std::round(x0), top = std::round(y0);
    dst = {left, top, std::round(x1) - left, std::round(y1) - top};
    flip = (u1 < u0 ? SDL_FLIP_HORIZONTAL : 0) | (w1 < w0 ? SDL_FLIP_VERTICAL : 0);
    tint = v0.color;
    return true;
}

SDL_Texture* SdlRenderBackend::Texels(const Texture& texture, SDL_Texture* native, BlendMode blend)
{
    SDL_Texture* read = static_cast<const SdlTexture&>(texture).Native();
    if (read && read != native) SDL_SetTextureBlendMode(read, ToSdl(blend));
    return read;
}

bool SdlRenderBackend::BlitQuad(const Texture& texture, SDL_Texture* native, std::span<const Vertex> vertices,
                                std::span<const int> six, BlendMode blend)
{
    SDL_Rect src;
    SDL_FRect dst;
    int flip = 0;
    Color32 tint;
    if (!UprightQuad(texture, vertices, six, src, dst, flip, tint)) return false;
    if (DrawCachedCopy(texture, native, src, dst, flip, tint, blend)) return true;
    // Drawn without a picture: from its file's rows in place where the CPU draws it and they are mapped, else
    // from its own pixels, none when they cannot be had.
    const auto& sdl = static_cast<const SdlTexture&>(texture);
    SoftTriangles::Source texels;
    bool linear = false;
    const bool inPlace = !native && KeepsDraw() && CpuTexels(sdl, nullptr, texels, linear);
    if (!inPlace && !(native = Texels(texture, native, blend))) return true;
    const auto copy = [this, src, dst, flip, tint, blend](SDL_Texture* native)
    {
        SDL_SetTextureBlendMode(native, ToSdl(blend));
        SDL_SetTextureColorMod(native, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(native, tint.a);
        if (flip == 0)
            SDL_RenderCopyF(m_renderer, native, &src, &dst);
        else
            SDL_RenderCopyExF(m_renderer, native, &src, &dst, 0, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
        SDL_SetTextureColorMod(native, 255, 255, 255);
        SDL_SetTextureAlphaMod(native, 255);
    };
    if (!KeepsDraw())
    {
        copy(native);
        return true;
    }
    std::uint64_t signature =
        Mix(Mix(0x636f7079ull, TextureStamp(&texture)), static_cast<std::uint64_t>(blend));
    signature = Mix(signature, HashBytes(&src, sizeof src));
    signature = Mix(signature, HashBytes(&dst, sizeof dst));
    signature = Mix(Mix(signature, static_cast<std::uint64_t>(flip)), HashBytes(&tint, sizeof tint));
    if ((inPlace || CpuTexels(sdl, native, texels, linear)) &&
        BlitHere(texels, linear, texture.Id(), signature, src, dst, flip, tint, blend))
        return true;
    if (inPlace && !(native = Texels(texture, nullptr, blend))) return true;
    DrawThroughSdl(signature, Around(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h), false, texture.Id(),
                   [copy, native] { copy(native); });
    return true;
}

bool SdlRenderBackend::CpuTexels(const SdlTexture& texture, SDL_Texture* native, SoftTriangles::Source& out,
                                 bool& linear) const
{
    if (native)
    {
        SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;
        if (SDL_GetTextureScaleMode(native, &scaleMode) != 0 || !SoftSource(native, out)) return false;
        linear = scaleMode != SDL_ScaleModeNearest;
        return true;
    }
    if (!m_surface || !texture.FileTexels(out)) return false;
    linear = texture.Linear();
    return true;
}

bool SdlRenderBackend::BlitHere(const SoftTriangles::Source& texels, bool linear, std::uint32_t textureId,
                                std::uint64_t signature, const SDL_Rect& src, const SDL_FRect& dst, int flip,
                                Color32 tint, BlendMode blend)
{
    if (!m_copiesOnCpu || !m_surface || GetRenderTarget() || !CachesPictures() ||
        m_surface->format->format != SDL_PIXELFORMAT_ARGB8888)
        return false;
    SoftBlit::Copy copy;
    copy.source = texels;
    // After whatever the renderer still has queued, within the viewport narrowed by the clip; the renderer
    // cuts the copy's corner and size to whole pixels.
    SDL_Rect viewport, area;
    if (!FlushedDrawArea(viewport, area)) return true;
    copy.from = {src.x, src.y, src.w, src.h};
    copy.to = {static_cast<int>(dst.x) + viewport.x, static_cast<int>(dst.y) + viewport.y,
               static_cast<int>(dst.w), static_cast<int>(dst.h)};
    copy.clip = {area.x, area.y, area.w, area.h};
    copy.frameWidth = m_surface->w;
    copy.frameHeight = m_surface->h;
    copy.tint = tint;
    copy.blend = blend;
    copy.linear = linear;
    copy.flipX = (flip & SDL_FLIP_HORIZONTAL) != 0;
    copy.flipY = (flip & SDL_FLIP_VERTICAL) != 0;
    SoftBlit::Plan plan;
    if (!SoftBlit::Prepare(copy, plan)) return false;
    ++m_copiesOnCpuCount;
    if (plan.empty) return true;
    if (!KeepsDraw())
    {
        SoftBlit::Draw(plan, {static_cast<std::uint32_t*>(m_surface->pixels), m_surface->pitch / 4,
                              m_surface->w, m_surface->h, plan.visible});
        return true;
    }
    FrameDraw draw;
    draw.kind = FrameDraw::Kind::Blit;
    draw.area = area;
    draw.viewport = viewport;
    draw.signature = Mix(signature, 0x626c6974ull);
    const SDL_Rect footprint{plan.visible.x, plan.visible.y, plan.visible.width, plan.visible.height};
    draw.blit = plan;
    draw.texels = plan.from;
    KeepDraw(std::move(draw), footprint, textureId);
    return true;
}

bool SdlRenderBackend::CachesPictures() const
{
    if (!m_software) return false;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(m_renderer, &sx, &sy);
    return sx == 1 && sy == 1;
}

SdlRenderBackend::CachedPicture* SdlRenderBackend::FindPicture(const std::vector<std::uint8_t>& key,
                                                               std::uint64_t& hash, bool& build,
                                                               bool withTexture)
{
    hash = Hash(key);
    build = false;
    const std::int64_t frame = FramesEnded();
    if (auto it = m_pictures.find(hash); it != m_pictures.end() && it->second.key == key)
    {
        if (!withTexture || it->second.texture)
        {
            it->second.lastUsed = frame;
            return &it->second;
        }
        // Kept without a texture, now drawn where the renderer draws it: made again, with one.
        m_pictureBytes -= it->second.bytes;
        m_pictures.erase(it);
        SeenBefore(hash);
        build = true;
        return nullptr;
    }
    build = SeenBefore(hash);
    return nullptr;
}

bool SdlRenderBackend::MayMakePicture(std::uint64_t hash, int w, int h)
{
    const std::int64_t pixels = static_cast<std::int64_t>(w) * h;
    const std::int64_t share =
        static_cast<std::int64_t>(m_logicalSize.x) * m_logicalSize.y / kPicturePixelsShare;
    const std::int64_t frame = FramesEnded();
    const auto waiting = m_picturesWaiting.find(hash);
    const bool waited = waiting != m_picturesWaiting.end() && waiting->second.since < frame;
    if (m_picturePixelsMade > 0 && m_picturePixelsMade + pixels > share)
    {
        if (!waited || m_waitedPictureMade)
        {
            auto& wait = m_picturesWaiting.try_emplace(hash, PictureWait{frame, frame}).first->second;
            wait.last = frame;
            return false;
        }
        m_waitedPictureMade = true;
    }
    if (waiting != m_picturesWaiting.end()) m_picturesWaiting.erase(waiting);
    m_picturePixelsMade += pixels;
    return true;
}

bool SdlRenderBackend::SeenBefore(std::uint64_t hash)
{
    // Only what comes back on the next frame is worth a picture: a tween changes its mesh or size every
    // frame. What is drawn twice on one frame is not yet: a floor's first frame draws everything for the
    // first time, and its pictures would be made one after another on this thread while the bands wait.
    const std::int64_t frame = FramesEnded();
    auto [seen, fresh] = m_seenPictures.try_emplace(hash, Seen{frame, kNever});
    if (!fresh && seen->second.last != frame) seen->second = Seen{frame, seen->second.last};
    return seen->second.before == frame - 1;
}

bool SdlRenderBackend::DrawCachedMesh(std::span<const Vertex> vertices, std::span<const int> indices,
                                      BlendMode blend)
{
    if (blend != BlendMode::Alpha || indices.size() < 3 || !CachesPictures() || DrawsChanging()) return false;
    const auto [x0, y0, x1, y1] = PositionBox(vertices);
    if ((x1 - x0) * (y1 - y0) < kSmallestCachedArea) return false;
    // Kept by the mesh's shape and colours relative to a whole-pixel corner, so that it may move by whole
    // pixels.
    const float ox = std::floor(x0), oy = std::floor(y0);
    const int w = static_cast<int>(std::ceil(x1)) - static_cast<int>(ox) + 1;
    const int h = static_cast<int>(std::ceil(y1)) - static_cast<int>(oy) + 1;
    if (w > m_maxTextureSide || h > m_maxTextureSide) return false;
    std::vector<std::uint8_t>& key = m_pictureKey;
    key.clear();
    key.push_back('M');
    for (const Vertex& v : vertices)
    {
        Append(key, v.position.x - ox);
        Append(key, v.position.y - oy);
        Append(key, v.color);
    }
    for (int i : indices)
        Append(key, i);
    std::uint64_t hash = 0;
    bool build = false;
    // A picture blended here keeps no texture; one the renderer draws (into a texture) has one.
    const bool withTexture = !BlendsHere(blend);
    CachedPicture* picture = FindPicture(key, hash, build, withTexture);
    if (!picture && (!build || !MayMakePicture(hash, w, h))) return false;
    if (!picture)
    {
        Image image(w, h);
        MeshRaster::Draw(vertices, indices, {ox, oy}, image);
        std::vector<std::uint32_t> argb(static_cast<std::size_t>(w) * h);
        const std::uint8_t* p = image.Pixels().data();
        for (std::uint32_t& out : argb)
        {
            out =
                (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
            p += 4;
        }
        picture = KeepPicture(hash, key, w, h, std::move(argb), withTexture);
        if (!picture) return false;
    }
    DrawPicture(*picture, ox, oy, blend);
    return true;
}

bool SdlRenderBackend::DrawCachedTexturedMesh(const Texture& texture, SDL_Texture* native,
                                              std::span<const Vertex> vertices, std::span<const int> indices,
                                              BlendMode blend)
{
    if (blend != BlendMode::Alpha || indices.size() < 6 || indices.size() % 3 != 0 ||
        texture.IsRenderTarget() || GetRenderTarget() || !CachesPictures() || DrawsChanging())
        return false;
    SDL_Rect viewport;
    SDL_RenderGetViewport(m_renderer, &viewport);
    const std::int64_t frame = FramesEnded();
    // The same vertices as a mesh drawn from a picture on the frame before, in the same view: that picture.
    const auto mix = [](std::uint64_t k, std::uint64_t v) { return (k ^ v) * 0x100000001b3ull + (k >> 29); };
    std::uint64_t memoKey = mix(mix(texture.Id(), vertices.size()), indices.size());
    for (std::size_t i = 0; i < vertices.size(); i += 1 + vertices.size() / 8)
    {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &vertices[i].position, sizeof bits);
        memoKey = mix(memoKey, bits);
    }
    if (auto it = m_meshMemos.find(memoKey); it != m_meshMemos.end())
    {
        const MeshMemo& memo = it->second;
        auto kept = m_pictures.find(memo.picture);
        if (memo.frame >= frame - 1 && memo.texture == TextureStamp(&texture) && kept != m_pictures.end() &&
            kept->second.serial == memo.serial && memo.vertices.size() == vertices.size() &&
            memo.indices.size() == indices.size() && memo.viewport.x == viewport.x &&
            memo.viewport.y == viewport.y && memo.viewport.width == viewport.w &&
            memo.viewport.height == viewport.h &&
            std::memcmp(memo.vertices.data(), vertices.data(), vertices.size_bytes()) == 0 &&
            std::memcmp(memo.indices.data(), indices.data(), indices.size_bytes()) == 0)
        {
            it->second.frame = frame;
            kept->second.lastUsed = frame;
            const Vector2 first = vertices[static_cast<std::size_t>(indices.front())].position;
            DrawPicture(kept->second, std::round(first.x + kept->second.anchor.x),
                        std::round(first.y + kept->second.anchor.y), blend);
            return true;
        }
    }
    // Only the vertices the triangles use, in the order first used.
    m_meshRemap.assign(vertices.size(), -1);
    m_meshVertices.clear();
    m_meshIndices.clear();
    for (int i : indices)
    {
        if (i < 0 || static_cast<std::size_t>(i) >= vertices.size()) return false;
        int& to = m_meshRemap[static_cast<std::size_t>(i)];
        if (to < 0)
        {
            to = static_cast<int>(m_meshVertices.size());
            m_meshVertices.push_back(vertices[static_cast<std::size_t>(i)]);
        }
        m_meshIndices.push_back(to);
    }
    const Vector2 first = m_meshVertices.front().position;
    float x0 = first.x, y0 = first.y, x1 = x0, y1 = y0;
    for (const Vertex& v : m_meshVertices)
    {
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
    }
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1) ||
        (x1 - x0) * (y1 - y0) < kSmallestCachedArea)
        return false;
    // What of the mesh the view shows; a floor is often far larger than the screen.
    const float vx0 = std::max(x0, 0.0f), vy0 = std::max(y0, 0.0f);
    const float vx1 = std::min(x1, static_cast<float>(viewport.w)),
                vy1 = std::min(y1, static_cast<float>(viewport.h));
    if (vx0 >= vx1 || vy0 >= vy1) return false;
    std::vector<std::uint8_t>& key = m_pictureKey;
    key.clear();
    key.push_back('T');
    // By the version of its pixels too: an updated texture never shows a picture of its old ones.
    Append(key, TextureStamp(&texture));
    // Positions relative to the first vertex, to 1/64 of a pixel: the same floor seen from a camera
    // that has moved by any amount gives the same key.
    for (const Vertex& v : m_meshVertices)
    {
        Append(key, static_cast<std::int32_t>(std::lround((v.position.x - first.x) * 64)));
        Append(key, static_cast<std::int32_t>(std::lround((v.position.y - first.y) * 64)));
        Append(key, v.uv);
        Append(key, v.color);
    }
    for (int i : m_meshIndices)
        Append(key, i);
    // A kept picture holds the part of the mesh around what the view showed when it was made; a side
    // that holds the mesh's own edge covers whatever the view shows there.
    const auto placed = [&first](const CachedPicture& p) {
        return Vector2{std::round(first.x + p.anchor.x), std::round(first.y + p.anchor.y)};
    };
    const auto covers = [&](const CachedPicture& p)
    {
        const Vector2 at = placed(p);
        const std::uint8_t edges = p.meshEdges;
        return !((!(edges & 1) && at.x > std::floor(vx0)) || (!(edges & 2) && at.y > std::floor(vy0)) ||
                 (!(edges & 4) && at.x + static_cast<float>(p.width) < std::ceil(vx1)) ||
                 (!(edges & 8) && at.y + static_cast<float>(p.height) < std::ceil(vy1)));
    };
    // The same mesh drawn in several places has a picture for each, in slots after the key's own hash. One
    // that no place has used this frame (the view slid away from it) is made again for this place.
    constexpr int kPlacesPerMesh = 4;
    const std::uint64_t keyHash = Hash(key);
    CachedPicture* picture = nullptr;
    std::uint64_t hash = 0, drawnSlot = 0;
    bool haveSlot = false, stale = false;
    for (int place = 0; place < kPlacesPerMesh && !picture; ++place)
    {
        const std::uint64_t slot = keyHash + static_cast<std::uint64_t>(place) * 0x9e3779b97f4a7c15ull;
        auto it = m_pictures.find(slot);
        const bool free = it == m_pictures.end();
        if (!free && it->second.key == key && covers(it->second))
        {
            picture = &it->second;
            picture->lastUsed = frame;
            drawnSlot = slot;
        }
        else if (!haveSlot && (free || (it->second.key == key && it->second.lastUsed < frame)))
        {
            hash = slot;
            haveSlot = true;
            stale = !free;
        }
        if (free) break;
    }
    // A mesh that had a picture comes back: its view only slid.
    bool build = false;
    if (!picture && haveSlot && (stale || SeenBefore(keyHash)))
    {
        if (stale)
        {
            auto it = m_pictures.find(hash);
            m_pictureBytes -= it->second.bytes;
            m_pictures.erase(it);
        }
        build = true;
    }
    if (!picture && !build) return false;
    if (!picture)
    {
        // The view and a margin around it, so that a sliding camera keeps the picture for a while.
        constexpr float kMargin = 128;
        const float left = std::max(x0, vx0 - kMargin), top = std::max(y0, vy0 - kMargin);
        const float right = std::min(x1, vx1 + kMargin), bottom = std::min(y1, vy1 + kMargin);
        const float wx0 = std::floor(left), wy0 = std::floor(top);
        const float wx1 = std::ceil(right) + 1, wy1 = std::ceil(bottom) + 1;
        const std::uint8_t edges = static_cast<std::uint8_t>((left == x0 ? 1 : 0) | (top == y0 ? 2 : 0) |
                                                             (right == x1 ? 4 : 0) | (bottom == y1 ? 8 : 0));
        const int w = static_cast<int>(wx1 - wx0), h = static_cast<int>(wy1 - wy0);
        if (w <= 0 || h <= 0 || w > m_maxTextureSide || h > m_maxTextureSide ||
            !MayMakePicture(keyHash, w, h))
            return false;
        // Drawn by the renderer itself into a clear picture of its own, blending: triangles of one mesh may
        // lie over each other (a text's outline copies under its letters), and the see-through corners of
        // a later one must not wipe out what an earlier one drew. Blended over clear pixels the picture
        // holds its colours already multiplied by their alpha; they are divided back below, so that it is
        // blended over the frame later as the texture itself would be.
        for (Vertex& v : m_meshVertices)
            v.position -= Vector2{wx0, wy0};
        std::span<const Vertex> drawnVertices = m_meshVertices;
        std::span<const int> drawnIndices = m_meshIndices;
        SplitLargeTriangles(drawnVertices, drawnIndices, texture.Width());
        if (!m_splitIndices.empty())
        {
            drawnVertices = m_splitVertices;
            drawnIndices = m_splitIndices;
        }
        // From its file's rows in place where they are mapped, else from its own pixels.
        SoftTriangles::Source source;
        bool linear = false;
        const bool inPlace =
            !native && CpuTexels(static_cast<const SdlTexture&>(texture), nullptr, source, linear);
        if (!inPlace && !(native = Texels(texture, native, blend))) return false;
        std::vector<std::uint32_t> argb(static_cast<std::size_t>(w) * h);
        // On the offscreen frame the picture is drawn on the CPU as SDL would draw it into a clear target.
        const bool onCpu =
            (inPlace || SoftSource(native, source)) && SoftDrawable(drawnVertices, drawnIndices, &source);
        if (onCpu)
            SoftDraw(&source, drawnVertices, drawnIndices, {argb.data(), w, w, h, {0, 0, w, h}}, 0, 0, true);
        else
        {
            if (inPlace && !(native = Texels(texture, nullptr, blend))) return false;
            TexturePtr target = DoCreateRenderTarget(w, h, "mesh of " + texture.Name());
            if (!target) return false;
            SDL_SetRenderTarget(m_renderer, static_cast<SdlTexture&>(*target).Native());
            SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
            const Vertex& v0 = drawnVertices.front();
            SDL_RenderGeometryRaw(m_renderer, native, &v0.position.x, sizeof(Vertex),
                                  reinterpret_cast<const SDL_Color*>(&v0.color), sizeof(Vertex), &v0.uv.x,
                                  sizeof(Vertex), static_cast<int>(drawnVertices.size()), drawnIndices.data(),
                                  static_cast<int>(drawnIndices.size()), sizeof(int));
            const bool read =
                SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(), w * 4) == 0;
            SDL_SetRenderTarget(m_renderer, nullptr);
            SDL_SetTextureBlendMode(native, ToSdl(blend));
            target.reset();
            if (!read) return false;
        }
        for (std::uint32_t& p : argb)
        {
            const std::uint32_t a = p >> 24;
            if (a == 0 || a == 255) continue;
            const auto straight = [a](std::uint32_t c)
            { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
            p = (a << 24) | (straight((p >> 16) & 255) << 16) | (straight((p >> 8) & 255) << 8) |
                straight(p & 255);
        }
        // Blended here on the offscreen frame, so the picture needs no texture of its own there.
        picture = KeepPicture(hash, key, w, h, std::move(argb), !BlendsHere(blend));
        if (!picture) return false;
        picture->anchor = Vector2{wx0, wy0} - first;
        picture->meshEdges = edges;
        drawnSlot = hash;
    }
    const Vector2 at = placed(*picture);
    DrawPicture(*picture, at.x, at.y, blend);
    MeshMemo& memo = m_meshMemos[memoKey];
    memo.texture = TextureStamp(&texture);
    memo.vertices.assign(vertices.begin(), vertices.end());
    memo.indices.assign(indices.begin(), indices.end());
    memo.viewport = {viewport.x, viewport.y, viewport.w, viewport.h};
    memo.picture = drawnSlot;
    memo.serial = picture->serial;
    memo.frame = frame;
    return true;
}

bool SdlRenderBackend::DrawCachedCopy(const Texture& texture, SDL_Texture* native, const SDL_Rect& source,
                                      const SDL_FRect& dest, int flip, Color32 tint, BlendMode blend)
{
    // The software renderer cuts a copy to whole pixels the same way. A plain copy is kept only where the
    // picture can be blended here, faster than the renderer does it.
    const int w = static_cast<int>(dest.w), h = static_cast<int>(dest.h);
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
    const bool plain = w == source.w && h == source.h && flip == 0 && !tinted;
    if ((plain && !BlendsHere(blend)) || w <= 0 || h <= 0 || texture.IsRenderTarget() || GetRenderTarget() ||
        w > m_maxTextureSide || h > m_maxTextureSide || !CachesPictures() || DrawsChanging())
        return false;
    std::vector<std::uint8_t>& key = m_pictureKey;
    key.clear();
    key.push_back('S');
    // By the version of its pixels too: an updated texture never shows a picture of its old ones.
    Append(key, TextureStamp(&texture));
    Append(key, source);
    Append(key, w);
    Append(key, h);
    Append(key, flip);
    Append(key, tint);
    std::uint64_t hash = 0;
    bool build = false;
    // A picture blended here keeps no texture; one the renderer blends (another blend mode) has one.
    const bool withTexture = !BlendsHere(blend);
    CachedPicture* picture = FindPicture(key, hash, build, withTexture);
    if (!picture && (!build || !MayMakePicture(hash, w, h))) return false;
    if (!picture)
    {
        // Made from its file's rows in place where they are mapped, else from its own pixels.
        const auto& sdl = static_cast<const SdlTexture&>(texture);
        SoftTriangles::Source texels;
        bool linear = false;
        if (!native && CpuTexels(sdl, nullptr, texels, linear))
            picture = MakeCopyPicture(texels, linear, hash, key, source, w, h, flip, tint, withTexture);
        if (!picture)
        {
            if (!(native = Texels(texture, native, blend))) return false;
            if (CpuTexels(sdl, native, texels, linear))
                picture = MakeCopyPicture(texels, linear, hash, key, source, w, h, flip, tint, withTexture);
        }
    }
    if (!picture)
    {
        // The texture's pixels stretched, mirrored and tinted once as the frame would do it; only the
        // blending is left for each copy.
        TexturePtr target = DoCreateRenderTarget(w, h, "copy of " + texture.Name());
        if (!target) return false;
        SDL_SetRenderTarget(m_renderer, static_cast<SdlTexture&>(*target).Native());
        SDL_SetTextureBlendMode(native, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(native, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(native, tint.a);
        const SDL_FRect whole{0, 0, static_cast<float>(w), static_cast<float>(h)};
        SDL_RenderCopyExF(m_renderer, native, &source, &whole, 0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
        std::vector<std::uint32_t> argb(static_cast<std::size_t>(w) * h);
        const bool read =
            SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(), w * 4) == 0;
        SDL_SetRenderTarget(m_renderer, nullptr);
        SDL_SetTextureBlendMode(native, ToSdl(blend));
        SDL_SetTextureColorMod(native, 255, 255, 255);
        SDL_SetTextureAlphaMod(native, 255);
        target.reset();
        if (!read) return false;
        picture = KeepPicture(hash, key, w, h, std::move(argb), withTexture);
        if (!picture) return false;
    }
    DrawPicture(*picture, dest.x, dest.y, blend);
    return true;
}

SdlRenderBackend::CachedPicture* SdlRenderBackend::MakeCopyPicture(const SoftTriangles::Source& texels,
                                                                   bool linear, std::uint64_t hash,
                                                                   const std::vector<std::uint8_t>& key,
                                                                   const SDL_Rect& source, int w, int h,
                                                                   int flip, Color32 tint, bool withTexture)
{
    // The renderer would copy the texture into a cleared picture of its own, replacing, and read it back: the
    // CPU makes the same pixels straight into the picture's memory.
    if (!m_copiesOnCpu || !m_surface) return nullptr;
    SoftBlit::Copy copy;
    copy.source = texels;
    copy.from = {source.x, source.y, source.w, source.h};
    copy.to = {0, 0, w, h};
    copy.clip = {0, 0, w, h};
    copy.frameWidth = w;
    copy.frameHeight = h;
    copy.tint = tint;
    copy.blend = BlendMode::None;
    copy.linear = linear;
    copy.flipX = (flip & SDL_FLIP_HORIZONTAL) != 0;
    copy.flipY = (flip & SDL_FLIP_VERTICAL) != 0;
    SoftBlit::Plan plan;
    if (!SoftBlit::Prepare(copy, plan)) return nullptr;
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(w) * h);
    SoftBlit::Draw(plan, {argb.data(), w, w, h, {0, 0, w, h}});
    return KeepPicture(hash, key, w, h, std::move(argb), withTexture);
}

namespace
{
// Where a run of pixels from `i` whose alpha is `alpha` ends (at most at `end`), four at a time where it can.
int AlphaRunEnd(const std::uint32_t* line, int i, int end, std::uint32_t alpha)
{
#if defined(__SSE2__)
    const __m128i mask = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i want = _mm_set1_epi32(static_cast<int>(alpha << 24));
    for (; i + 4 <= end; i += 4)
    {
        const __m128i four = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(line + i)), mask);
        const int same = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(four, want)));
        if (same != 0xf) return i + __builtin_ctz(~same & 0xf);
    }
#endif
    while (i < end && (line[i] >> 24) == alpha)
        ++i;
    return i;
}

// Where a run of pixels from `i` whose alpha is not `alpha` ends.
int AlphaNotRunEnd(const std::uint32_t* line, int i, int end, std::uint32_t alpha)
{
#if defined(__SSE2__)
    const __m128i mask = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i want = _mm_set1_epi32(static_cast<int>(alpha << 24));
    for (; i + 4 <= end; i += 4)
    {
        const __m128i four = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(line + i)), mask);
        const int hit = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(four, want)));
        if (hit != 0) return i + __builtin_ctz(hit);
    }
#endif
    while (i < end && (line[i] >> 24) != alpha)
        ++i;
    return i;
}

// Where the run of pixels equal to line[i] ends.
int SameRunEnd(const std::uint32_t* line, int i, int end)
{
    const std::uint32_t pixel = line[i];
    int k = i + 1;
#if defined(__SSE2__)
    const __m128i want = _mm_set1_epi32(static_cast<int>(pixel));
    for (; k + 4 <= end; k += 4)
    {
        const int same = _mm_movemask_ps(_mm_castsi128_ps(
            _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(line + k)), want)));
        if (same != 0xf) return k + __builtin_ctz(~same & 0xf);
    }
#endif
    while (k < end && line[k] == pixel)
        ++k;
    return k;
}
} // namespace

SdlRenderBackend::CachedPicture* SdlRenderBackend::KeepPicture(std::uint64_t hash,
                                                               const std::vector<std::uint8_t>& key, int w,
                                                               int h, std::vector<std::uint32_t> argb,
                                                               bool withTexture)
{
    CountPictureMade();
    CachedPicture entry;
    entry.serial = ++m_picturesKept;
    entry.key = key;
    entry.lastUsed = FramesEnded();
    entry.width = w;
    entry.height = h;
    entry.opaque = std::all_of(argb.begin(), argb.end(), [](std::uint32_t p) { return (p >> 24) == 255; });
    const std::size_t pixelBytes = argb.size() * 4;
    // Drawing into textures still goes through the renderer, with the picture as its own texture.
    if (withTexture || !m_surface)
    {
        SDL_Texture* native =
            SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!native) return nullptr;
        SDL_UpdateTexture(native, nullptr, argb.data(), w * 4);
        entry.texture = Adopt(native, w, h, false, "cached picture");
    }
    if (m_surface)
    {
        auto rows = std::make_shared<PictureRows>();
        rows->solid.assign(static_cast<std::size_t>(h) * 2, 0);
        rows->visible.assign(static_cast<std::size_t>(h) * 2, 0);
        for (int row = 0; row < h; ++row)
        {
            const std::uint32_t* line = argb.data() + static_cast<std::size_t>(row) * w;
            const int first = AlphaRunEnd(line, 0, w, 0);
            int end = w;
            while (end >= first + 4 &&
                   ((line[end - 1] | line[end - 2] | line[end - 3] | line[end - 4]) >> 24) == 0)
                end -= 4;
            while (end > first && (line[end - 1] >> 24) == 0)
                --end;
            rows->visible[static_cast<std::size_t>(row) * 2] = first;
            rows->visible[static_cast<std::size_t>(row) * 2 + 1] = end;
            int best = 0, bestBegin = 0;
            for (int i = first; i < end;)
            {
                const bool solid = (line[i] >> 24) == 255;
                const int runEnd = solid ? AlphaRunEnd(line, i, end, 255) : AlphaNotRunEnd(line, i, end, 255);
                if (solid && runEnd - i > best)
                {
                    best = runEnd - i;
                    bestBegin = i;
                }
                i = runEnd;
            }
            rows->solid[static_cast<std::size_t>(row) * 2] = bestBegin;
            rows->solid[static_cast<std::size_t>(row) * 2 + 1] = bestBegin + best;
        }
        // Premultiplied for blending here: each pixel then costs one multiply a channel. Only the visible
        // part of each row is kept (a character's sprite is clear around its outline), moved up in place.
        rows->start.resize(static_cast<std::size_t>(h));
        std::size_t kept = 0;
        for (int row = 0; row < h; ++row)
        {
            const std::size_t r = static_cast<std::size_t>(row);
            const int first = rows->visible[r * 2], end = rows->visible[r * 2 + 1];
            rows->start[r] = kept;
            // Never ahead of what is still to be read: each pixel moves up or stays.
            const std::size_t from = r * static_cast<std::size_t>(w) + static_cast<std::size_t>(first);
            for (int i = 0; i < end - first; ++i)
            {
                const std::uint32_t p = argb[from + static_cast<std::size_t>(i)];
                const std::uint32_t a = p >> 24;
                const auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
                argb[kept++] =
                    (a << 24) | (mul((p >> 16) & 255) << 16) | (mul((p >> 8) & 255) << 8) | mul(p & 255);
            }
        }
        argb.resize(kept);
        if (kept < argb.capacity() - argb.capacity() / 8) argb.shrink_to_fit();
        rows->premultiplied = std::move(argb);
        // The longest run of one see-through colour in each row (a veil, a dimmed screen), among its visible
        // pixels (a clear one is never see-through).
        rows->even.assign(static_cast<std::size_t>(h) * 2, 0);
        rows->evenColor.assign(static_cast<std::size_t>(h), 0);
        for (int row = 0; row < h; ++row)
        {
            const std::size_t r = static_cast<std::size_t>(row);
            const int first = rows->visible[r * 2], end = rows->visible[r * 2 + 1];
            const std::uint32_t* line = rows->premultiplied.data() + rows->start[r];
            const int n = end - first;
            int best = 0, bestBegin = 0;
            for (int i = 0; i < n;)
            {
                const int to = SameRunEnd(line, i, n);
                const std::uint32_t a = line[i] >> 24;
                if (a > 0 && a < 255 && to - i > best)
                {
                    best = to - i;
                    bestBegin = first + i;
                }
                i = to;
            }
            rows->even[static_cast<std::size_t>(row) * 2] = bestBegin;
            rows->even[static_cast<std::size_t>(row) * 2 + 1] = bestBegin + best;
            rows->evenColor[static_cast<std::size_t>(row)] = best > 0 ? line[bestBegin - first] : 0;
        }
        entry.rows = std::move(rows);
    }
    entry.bytes = (entry.rows ? entry.rows->premultiplied.size() * 4 : 0) + (entry.texture ? pixelBytes : 0) +
                  entry.key.size();
    m_pictureBytes += entry.bytes;
    return &(m_pictures[hash] = std::move(entry));
}

bool SdlRenderBackend::BlendsHere(BlendMode blend) const
{
    return m_surface && !GetRenderTarget() && (blend == BlendMode::Alpha || blend == BlendMode::None);
}

void SdlRenderBackend::DrawPicture(const CachedPicture& picture, float x, float y, BlendMode blend)
{
    // Blending an opaque picture over anything gives the picture.
    const bool replaces = picture.opaque || blend == BlendMode::None;
    if (!BlendsHere(blend) || !picture.rows)
    {
        if (!picture.texture) return;
        const SDL_FRect dst{x, y, static_cast<float>(picture.width), static_cast<float>(picture.height)};
        const SDL_BlendMode mode = replaces ? SDL_BLENDMODE_NONE : ToSdl(blend);
        auto copy = [this, texture = picture.texture, dst, mode]
        {
            SDL_Texture* native = static_cast<SdlTexture&>(*texture).Native();
            SDL_SetTextureBlendMode(native, mode);
            SDL_RenderCopyF(m_renderer, native, nullptr, &dst);
        };
        if (!KeepsDraw())
        {
            copy();
            return;
        }
        std::uint64_t signature = Mix(Mix(0x70696373ull, picture.serial), static_cast<std::uint64_t>(mode));
        signature = Mix(signature, HashBytes(&dst, sizeof dst));
        DrawThroughSdl(signature, Around(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h), false,
                       picture.texture->Id(), std::move(copy));
        return;
    }
    // Straight into the offscreen picture, after whatever the renderer still has queued, within the area
    // the renderer itself would draw into: the viewport, narrowed by the clip.
    SDL_Rect viewport, area;
    if (!FlushedDrawArea(viewport, area)) return;
    const SDL_Rect whole{0, 0, m_surface->w, m_surface->h};
    if (!SDL_IntersectRect(&area, &whole, &area)) return;
    PictureDraw draw{picture.rows,
                     picture.width,
                     picture.height,
                     picture.opaque,
                     replaces,
                     static_cast<int>(static_cast<float>(viewport.x) + x),
                     static_cast<int>(static_cast<float>(viewport.y) + y)};
    if (!KeepsDraw())
    {
        BlendPicture(draw, area);
        return;
    }
    FrameDraw listed;
    listed.kind = FrameDraw::Kind::Picture;
    listed.area = area;
    listed.viewport = viewport;
    listed.signature = Mix(Mix(Mix(0x70696374ull, picture.serial), replaces ? 1 : 0),
                           (static_cast<std::uint64_t>(static_cast<std::uint32_t>(draw.left)) << 32) |
                               static_cast<std::uint32_t>(draw.top));
    const SDL_Rect footprint{draw.left, draw.top, draw.width, draw.height};
    listed.picture = std::move(draw);
    KeepDraw(std::move(listed), footprint, 0);
}

void SdlRenderBackend::BlendPicture(const PictureDraw& picture, const SDL_Rect& area)
{
    const int left = picture.left, top = picture.top;
    const int x0 = std::max(left, area.x), x1 = std::min(left + picture.width, area.x + area.w);
    const int y0 = std::max(top, area.y), y1 = std::min(top + picture.height, area.y + area.h);
    if (x0 >= x1 || y0 >= y1) return;
    const PictureRows& rows = *picture.rows;
    auto* frame = static_cast<std::uint8_t*>(m_surface->pixels);
    for (int row = y0; row < y1; ++row)
    {
        auto* line =
            reinterpret_cast<std::uint32_t*>(frame + static_cast<std::ptrdiff_t>(row) * m_surface->pitch);
        const std::size_t r = static_cast<std::size_t>(row - top) * 2;
        const int first = left + rows.visible[r], end = left + rows.visible[r + 1];
        // The row's kept pixels, from its first visible one (at frame column `first`) on.
        const std::uint32_t* pixels =
            rows.premultiplied.data() + rows.start[static_cast<std::size_t>(row - top)];
        if (picture.replaces)
        {
            // Straight alpha again, as the frame keeps it; the clear pixels either end are clear.
            const int from = std::clamp(first, x0, x1), to = std::clamp(end, x0, x1);
            std::fill(line + x0, line + from, 0u);
            std::fill(line + to, line + x1, 0u);
            std::uint32_t* dst = line + from;
            const std::uint32_t* src = pixels + (from - first);
            const int n = to - from;
            if (picture.opaque)
                std::memcpy(dst, src, static_cast<std::size_t>(n) * 4);
            else
                for (int i = 0; i < n; ++i)
                    dst[i] = Unpremultiply(src[i]);
            continue;
        }
        // Clear pixels either end of the row leave the frame as it is: they are not read at all.
        const int from = std::max(x0, first), to = std::min(x1, end);
        if (from >= to) continue;
        std::uint32_t* dst = line + from;
        const std::uint32_t* src = pixels + (from - first);
        const int n = to - from;
        // The opaque run of the row is copied; only what lies either side of it is blended.
        const int solidBegin = std::clamp(left + rows.solid[r], from, to) - from;
        const int solidEnd = std::clamp(left + rows.solid[r + 1], from, to) - from;
        if (solidEnd <= solidBegin)
        {
            // A run of one colour is blended without reading the picture.
            const int evenBegin = std::clamp(left + rows.even[r], from, to) - from;
            const int evenEnd = std::clamp(left + rows.even[r + 1], from, to) - from;
            if (evenEnd - evenBegin < kShortestEvenRun)
            {
                OverRow(src, dst, n);
                continue;
            }
            OverRow(src, dst, evenBegin);
            OverConst(rows.evenColor[static_cast<std::size_t>(row - top)], dst + evenBegin,
                      evenEnd - evenBegin);
            OverRow(src + evenEnd, dst + evenEnd, n - evenEnd);
            continue;
        }
        OverRow(src, dst, solidBegin);
        std::memcpy(dst + solidBegin, src + solidBegin, static_cast<std::size_t>(solidEnd - solidBegin) * 4);
        OverRow(src + solidEnd, dst + solidEnd, n - solidEnd);
    }
}

// ---- The frame as a list

namespace
{
void FillArea(SDL_Surface* surface, const SDL_Rect& area, std::uint32_t pixel)
{
    auto* frame = static_cast<std::uint8_t*>(surface->pixels);
    for (int row = area.y; row < area.y + area.h; ++row)
        std::fill_n(
            reinterpret_cast<std::uint32_t*>(frame + static_cast<std::ptrdiff_t>(row) * surface->pitch) +
                area.x,
            area.w, pixel);
}
} // namespace

void SdlRenderBackend::DrawThroughSdl(std::uint64_t signature, const SDL_Rect& footprint, bool cuttable,
                                      std::uint32_t texture, std::function<void()> draw)
{
    if (!KeepsDraw())
    {
        draw();
        return;
    }
    SDL_Rect viewport, area;
    if (!FlushedDrawArea(viewport, area)) return;
    FrameDraw listed;
    listed.kind = FrameDraw::Kind::Sdl;
    listed.cuttable = cuttable;
    listed.area = area;
    listed.viewport = viewport;
    listed.signature = signature;
    listed.draw = std::move(draw);
    KeepDraw(std::move(listed),
             {footprint.x + viewport.x, footprint.y + viewport.y, footprint.w, footprint.h}, texture);
}

void SdlRenderBackend::KeepDraw(FrameDraw draw, const SDL_Rect& footprint, std::uint32_t texture)
{
    draw.texture = texture;
    const SDL_Rect whole{0, 0, m_surface->w, m_surface->h};
    if (!SDL_IntersectRect(&draw.area, &whole, &draw.area) ||
        !SDL_IntersectRect(&footprint, &draw.area, &draw.bounds))
        return; // nothing of it in view
    draw.signature = Mix(Mix(draw.signature, HashBytes(&draw.area, sizeof draw.area)),
                         HashBytes(&draw.viewport, sizeof draw.viewport));
    if (texture &&
        std::find(m_frameTextures.begin(), m_frameTextures.end(), texture) == m_frameTextures.end())
    {
        m_frameTextures.push_back(texture);
        const auto listed = m_texturesListed.find(texture);
        if (listed == m_texturesListed.end() || listed->second < FramesEnded() - kWarmFrames) ReadAhead(draw);
    }
    List(std::move(draw));
}

void SdlRenderBackend::List(FrameDraw draw)
{
    // The helpers drawing ahead read the list where it lies: it grows in place, or once they are done.
    if (m_drawnAhead > 0 && m_frameDraws.size() == m_frameDraws.capacity()) JoinHelpers();
    m_frameDraws.push_back(std::move(draw));
}

void SdlRenderBackend::StartDrawingWhatIsListed()
{
    FlushBatch();
    if (!m_listing || !m_banded || m_bandHelpers == 0 || m_drawnAhead > 0 || m_frameDraws.empty() ||
        !DrawsWhole())
        return;
    // As far as the first draw SDL makes or that may not be cut by a band: the parts such draws reach into
    // are drawn whole at the frame's end, from the first draw on.
    const auto stop = std::find_if(m_frameDraws.begin(), m_frameDraws.end(),
                                   [](const FrameDraw& draw)
                                   { return draw.kind == FrameDraw::Kind::Sdl || !draw.cuttable; });
    const auto ahead = static_cast<std::size_t>(stop - m_frameDraws.begin());
    if (ahead == 0) return;
    // The tiles the floor is copied from are made first.
    FinishTiles();
    JoinHelpers();
    // Room for the rest of the frame, so that the list does not move under the helpers.
    constexpr std::size_t kRoomForTheRest = 4096;
    m_frameDraws.reserve(m_frameDraws.size() + kRoomForTheRest);
    m_drawnAhead = ahead;
    m_aheadBands.clear();
    const int w = m_surface->w, h = m_surface->h;
    const int rows = std::max(1, static_cast<int>(kBandPixels / std::max(w, 1)));
    for (int y = 0; y < h; y += rows)
        m_aheadBands.push_back({0, y, w, std::min(rows, h - y)});
    if (!m_bandWorkers) m_bandWorkers = std::make_unique<BandWorkers>(m_bandHelpers);
    const FrameDraw* draws = m_frameDraws.data();
    const std::size_t count = m_drawnAhead;
    const std::uint32_t clear = m_frameClear;
    m_bandWorkers->Launch(static_cast<int>(m_aheadBands.size()),
                          [this, draws, count, clear](int i)
                          {
                              const SDL_Rect& band = m_aheadBands[static_cast<std::size_t>(i)];
                              FillArea(m_surface, band, clear);
                              for (std::size_t k = 0; k < count; ++k)
                                  if (Overlap(draws[k].bounds, band)) PlayOnCpu(draws[k], band);
                          });
}

namespace
{
// What is read ahead at once: less waits for more (or is left to the bands), so that a frame that brings a
// few new sprites does not wake the helpers for them.
constexpr std::int64_t kReadAheadLot = 256 * 1024;
} // namespace

void SdlRenderBackend::ReadAhead(const FrameDraw& draw)
{
    if (!m_banded || m_bandHelpers == 0) return;
    const SoftTriangles::Source* source = nullptr;
    RectInt texels = draw.texels;
    if (draw.kind == FrameDraw::Kind::Triangles && draw.textured)
        source = &draw.source;
    else if (draw.kind == FrameDraw::Kind::Blit && !draw.blit.ownPicture)
    {
        source = &draw.blit.source;
        texels = draw.blit.from;
    }
    if (!source || !source->pixels || source->pitch <= 0) return;
    if (texels.width <= 0 || texels.height <= 0) texels = {0, 0, source->width, source->height};
    const int x0 = std::max(texels.x, 0), y0 = std::max(texels.y, 0);
    const int x1 = std::min(texels.x + texels.width, source->width);
    const int y1 = std::min(texels.y + texels.height, source->height);
    if (x0 >= x1 || y0 >= y1) return;
    m_readAhead.push_back({draw.texture,
                           source->pixels + static_cast<std::ptrdiff_t>(y0) * source->pitch + x0 * 4,
                           source->pitch, (x1 - x0) * 4, y1 - y0});
    m_readAheadWaiting += static_cast<std::int64_t>(x1 - x0) * 4 * (y1 - y0);
    LaunchReadAhead(false);
}

void SdlRenderBackend::LaunchReadAhead(bool now)
{
    if (m_readAhead.empty() || (!now && m_readAheadWaiting < kReadAheadLot)) return;
    // Still reading the last lot: this one waits for it.
    if (m_bandWorkers && m_bandWorkers->Busy()) return;
    JoinHelpers();
    if (!m_bandWorkers) m_bandWorkers = std::make_unique<BandWorkers>(m_bandHelpers);
    m_beingReadAhead.swap(m_readAhead);
    m_readAhead.clear();
    m_bytesReadAhead += m_readAheadWaiting;
    m_readAheadWaiting = 0;
    // A byte of each cache line, which brings in the line and the page under it; the sums only keep the
    // reads from being left out.
    m_bandWorkers->Launch(static_cast<int>(m_beingReadAhead.size()),
                          [this](int i)
                          {
                              const TexelRows& r = m_beingReadAhead[static_cast<std::size_t>(i)];
                              std::uint32_t sum = 0;
                              for (int y = 0; y < r.rows; ++y)
                              {
                                  const std::uint8_t* row =
                                      r.first + static_cast<std::ptrdiff_t>(y) * r.pitch;
                                  for (int x = 0; x < r.bytes; x += 64)
                                      sum += row[x];
                                  sum += row[r.bytes - 1];
                              }
                              m_readAheadSink.fetch_add(sum, std::memory_order_relaxed);
                          });
}

void SdlRenderBackend::JoinHelpers()
{
    if (m_bandWorkers) m_bandWorkers->Join();
    m_beingReadAhead.clear();
}

void SdlRenderBackend::StopReadingAhead(std::uint32_t texture)
{
    const auto its = [texture](const TexelRows& rows) { return rows.texture == texture; };
    for (const TexelRows& rows : m_readAhead)
        if (its(rows)) m_readAheadWaiting -= static_cast<std::int64_t>(rows.bytes) * rows.rows;
    std::erase_if(m_readAhead, its);
    if (std::any_of(m_beingReadAhead.begin(), m_beingReadAhead.end(), its)) JoinHelpers();
}

void SdlRenderBackend::TextureChanging(std::uint32_t id, const RectInt* area, SDL_Texture* native,
                                       std::span<const std::uint8_t> rgba)
{
    FlushBatch();
    StopReadingAhead(id);
    // The draws of this texture listed may change (they keep the texels they read): those drawn ahead are
    // drawn first.
    if (std::any_of(m_frameDraws.begin(), m_frameDraws.begin() + static_cast<std::ptrdiff_t>(m_drawnAhead),
                    [id](const FrameDraw& draw) { return draw.texture == id; }))
        JoinHelpers();
    // A tile still to be drawn that reads or is this texture is drawn as it stands.
    if (m_tileWorkCount > 0 &&
        std::find(m_tileWorkTextures.begin(), m_tileWorkTextures.end(), id) != m_tileWorkTextures.end())
        FinishTiles();
    if (!m_listing || std::find(m_frameTextures.begin(), m_frameTextures.end(), id) == m_frameTextures.end())
        return;
    // The draws listed read the texels as they are when the list is drawn: texels that none of them reads, or
    // that stay as they are, change nothing they draw. With no area, all of them go (the texture is let go).
    SoftTriangles::Source texels;
    const bool readable = native && SoftSource(native, texels);
    const bool known =
        readable &&
        (!area || (rgba.size() >= static_cast<std::size_t>(area->width) * area->height * 4 && !texels.argb &&
                   area->x >= 0 && area->y >= 0 && area->x + area->width <= texels.width &&
                   area->y + area->height <= texels.height));
    const auto changesWhatItReads = [&](const FrameDraw& draw)
    {
        if (draw.texture != id) return false;
        if (draw.texels.width <= 0 || !area) return true;
        const int x0 = std::max(draw.texels.x, area->x),
                  x1 = std::min(draw.texels.x + draw.texels.width, area->x + area->width);
        const int y0 = std::max(draw.texels.y, area->y),
                  y1 = std::min(draw.texels.y + draw.texels.height, area->y + area->height);
        if (x0 >= x1 || y0 >= y1) return false;
        for (int y = y0; y < y1; ++y)
            if (std::memcmp(texels.pixels + static_cast<std::ptrdiff_t>(y) * texels.pitch + x0 * 4,
                            rgba.data() +
                                (static_cast<std::size_t>(y - area->y) * area->width + (x0 - area->x)) * 4,
                            static_cast<std::size_t>(x1 - x0) * 4) != 0)
                return true;
        return false;
    };
    if (!known) return DrawList(false);
    // Draws the CPU makes from the texels keep the ones they read as they are now, in a copy of their own,
    // rather than the list being drawn early: the rest of the frame would then be drawn as it comes and the
    // next frame whole (a glyph put on a page that texts drawn before in the frame read from, or the page let
    // go for a larger one).
    RectInt kept;
    bool copiesOnly = true;
    for (FrameDraw& draw : m_frameDraws)
    {
        if (!changesWhatItReads(draw)) continue;
        const bool fromTexels =
            (draw.kind == FrameDraw::Kind::Triangles && draw.textured &&
             draw.source.pixels == texels.pixels) ||
            (draw.kind == FrameDraw::Kind::Blit && draw.blit.source.pixels == texels.pixels);
        if (!fromTexels || draw.texels.width <= 0)
        {
            copiesOnly = false;
            break;
        }
        if (kept.width <= 0)
            kept = draw.texels;
        else
        {
            const int x0 = std::min(kept.x, draw.texels.x), y0 = std::min(kept.y, draw.texels.y);
            const int x1 = std::max(kept.x + kept.width, draw.texels.x + draw.texels.width);
            const int y1 = std::max(kept.y + kept.height, draw.texels.y + draw.texels.height);
            kept = {x0, y0, x1 - x0, y1 - y0};
        }
    }
    if (!copiesOnly) return DrawList(false);
    if (kept.width <= 0) return;
    // As large as the texture, so that the draws read it where they read the texture, but only the part they
    // read written (and so ever touched).
    std::shared_ptr<std::uint8_t[]> copy(
        new std::uint8_t[static_cast<std::size_t>(texels.pitch) * texels.height]);
    for (int y = kept.y; y < kept.y + kept.height; ++y)
    {
        const std::size_t at =
            static_cast<std::size_t>(y) * texels.pitch + static_cast<std::size_t>(kept.x) * 4;
        std::memcpy(copy.get() + at, texels.pixels + at, static_cast<std::size_t>(kept.width) * 4);
    }
    for (FrameDraw& draw : m_frameDraws)
    {
        if (!changesWhatItReads(draw)) continue;
        (draw.kind == FrameDraw::Kind::Blit ? draw.blit.source : draw.source).pixels = copy.get();
        draw.keptTexels = copy;
        // It reads the texture no more.
        draw.texture = 0;
    }
}

bool SdlRenderBackend::DrawsWhole() const
{
    return !m_beforeValid || m_clearBefore != m_frameClear;
}

std::vector<SDL_Rect> SdlRenderBackend::ChangedAreas() const
{
    const SDL_Rect whole{0, 0, m_surface->w, m_surface->h};
    // What was drawn ahead was drawn over the whole frame: the rest goes over all of it.
    if (DrawsWhole() || m_drawnAhead > 0) return {whole};
    std::vector<SDL_Rect> areas;
    const std::size_t now = m_frameDraws.size(), before = m_drawnBefore.size();
    if (now == before)
    {
        // Draw for draw: where one differs, what it drew and what it draws now.
        for (std::size_t i = 0; i < now; ++i)
            if (m_frameDraws[i].signature != m_drawnBefore[i].signature)
            {
                areas.push_back(m_drawnBefore[i].bounds);
                areas.push_back(m_frameDraws[i].bounds);
            }
    }
    else
    {
        // Draws come or go: the same ones first and last, and whatever lies between.
        std::size_t first = 0;
        while (first < now && first < before &&
               m_frameDraws[first].signature == m_drawnBefore[first].signature)
            ++first;
        std::size_t last = 0;
        while (last < now - first && last < before - first &&
               m_frameDraws[now - 1 - last].signature == m_drawnBefore[before - 1 - last].signature)
            ++last;
        for (std::size_t i = first; i < before - last; ++i)
            areas.push_back(m_drawnBefore[i].bounds);
        for (std::size_t i = first; i < now - last; ++i)
            areas.push_back(m_frameDraws[i].bounds);
    }
    constexpr std::size_t kMostAreas = 64;
    for (bool grew = true; grew;)
    {
        grew = false;
        // Areas that touch become one.
        for (std::size_t i = 0; i < areas.size(); ++i)
            for (std::size_t j = i + 1; j < areas.size();)
                if (Overlap(areas[i], areas[j]))
                {
                    areas[i] = Union(areas[i], areas[j]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    j = i + 1;
                    grew = true;
                }
                else
                    ++j;
        // A draw that must not be cut lies whole inside any area it reaches into.
        for (const FrameDraw& draw : m_frameDraws)
            if (!draw.cuttable)
                for (SDL_Rect& area : areas)
                    if (Overlap(draw.bounds, area) && !Holds(area, draw.bounds))
                    {
                        area = Union(area, draw.bounds);
                        grew = true;
                    }
        if (areas.size() > kMostAreas) return {whole};
    }
    return areas;
}

void SdlRenderBackend::Play(const FrameDraw& draw, const SDL_Rect& area)
{
    SDL_Rect cut;
    if (!SDL_IntersectRect(&draw.area, &area, &cut)) return;
    if (draw.kind == FrameDraw::Kind::Sdl)
    {
        SDL_RenderSetViewport(m_renderer, &draw.viewport);
        const SDL_Rect clip{cut.x - draw.viewport.x, cut.y - draw.viewport.y, cut.w, cut.h};
        SDL_RenderSetClipRect(m_renderer, &clip);
        draw.draw();
        return;
    }
    // After whatever SDL still has queued.
    SDL_RenderFlush(m_renderer);
    PlayOnCpu(draw, cut);
}

void SdlRenderBackend::PlayOnCpu(const FrameDraw& draw, const SDL_Rect& area)
{
    SDL_Rect cut;
    if (!SDL_IntersectRect(&draw.area, &area, &cut)) return;
    switch (draw.kind)
    {
    case FrameDraw::Kind::Picture:
        BlendPicture(draw.picture, cut);
        break;
    case FrameDraw::Kind::Triangles:
    {
        const SoftTriangles::Target target{static_cast<std::uint32_t*>(m_surface->pixels),
                                           m_surface->pitch / 4,
                                           m_surface->w,
                                           m_surface->h,
                                           {cut.x, cut.y, cut.w, cut.h}};
        SoftTriangles::DrawAll(draw.textured ? &draw.source : nullptr, draw.corners.data(),
                               draw.corners.size(), target, draw.blend);
        break;
    }
    case FrameDraw::Kind::Fill:
        FillArea(m_surface, cut, draw.fill);
        break;
    case FrameDraw::Kind::Tile:
        CopyTile(draw.tile, cut);
        break;
    case FrameDraw::Kind::Blit:
        SoftBlit::Draw(draw.blit, {static_cast<std::uint32_t*>(m_surface->pixels),
                                   m_surface->pitch / 4,
                                   m_surface->w,
                                   m_surface->h,
                                   {cut.x, cut.y, cut.w, cut.h}});
        break;
    case FrameDraw::Kind::Sdl:
        break;
    }
}

void SdlRenderBackend::DrawList(bool framesEnd)
{
    // What waits to be read ahead is left to the bands, which read it now.
    JoinHelpers();
    m_readAhead.clear();
    m_readAheadWaiting = 0;
    FinishTiles();
    m_listing = false;
    // The list is drawn into the frame, whatever is being drawn into now, which is then put back.
    SDL_Texture* target = SDL_GetRenderTarget(m_renderer);
    SDL_Rect targetViewport{}, targetClip{};
    const bool targetClipped = target && SDL_RenderIsClipEnabled(m_renderer);
    if (target)
    {
        SDL_RenderGetViewport(m_renderer, &targetViewport);
        SDL_RenderGetClipRect(m_renderer, &targetClip);
        SDL_SetRenderTarget(m_renderer, nullptr);
    }
    SDL_Rect viewport{}, clip{};
    const bool clipped = SDL_RenderIsClipEnabled(m_renderer);
    SDL_RenderGetViewport(m_renderer, &viewport);
    SDL_RenderGetClipRect(m_renderer, &clip);
    SDL_RenderFlush(m_renderer);
    m_bands.clear();
    m_wholes.clear();
    std::int64_t banded = 0;
    for (const SDL_Rect& area : ChangedAreas())
    {
        m_pixelsDrawn += static_cast<std::int64_t>(area.w) * area.h;
        if (m_banded)
            banded += SplitIntoBands(area);
        else
            m_wholes.push_back(area);
    }
    m_pixelsBanded += banded;
    m_bandsFrom = m_drawnAhead;
    // The parts SDL draws are drawn here while the helpers draw the bands: they share no pixel.
    DrawBands(
        [this]
        {
            for (const SDL_Rect& part : m_wholes)
            {
                FillArea(m_surface, part, m_frameClear);
                for (const FrameDraw& draw : m_frameDraws)
                    if (Overlap(draw.bounds, part)) Play(draw, part);
            }
            SDL_RenderFlush(m_renderer);
        });
    SDL_RenderSetViewport(m_renderer, &viewport);
    SDL_RenderSetClipRect(m_renderer, clipped ? &clip : nullptr);
    SDL_RenderFlush(m_renderer);
    if (target)
    {
        SDL_SetRenderTarget(m_renderer, target);
        SDL_RenderSetViewport(m_renderer, &targetViewport);
        SDL_RenderSetClipRect(m_renderer, targetClipped ? &targetClip : nullptr);
    }
    // The rest of a frame whose list was drawn early is drawn as it comes: the next frame is drawn whole.
    m_beforeValid = framesEnd;
    m_drawnBefore.clear();
    if (framesEnd)
    {
        m_clearBefore = m_frameClear;
        for (const FrameDraw& draw : m_frameDraws)
            m_drawnBefore.push_back(DrawnBefore{draw.signature, draw.bounds});
        const std::int64_t frame = FramesEnded();
        for (const std::uint32_t texture : m_frameTextures)
            m_texturesListed[texture] = frame;
        if (frame % kWarmFrames == 0)
            std::erase_if(m_texturesListed,
                          [frame](const auto& listed) { return listed.second < frame - kWarmFrames; });
    }
    m_frameDraws.clear();
    m_frameTextures.clear();
    m_drawnAheadLast = m_drawnAhead;
    m_drawnAhead = m_bandsFrom = 0;
}

std::int64_t SdlRenderBackend::SplitIntoBands(const SDL_Rect& area)
{
    // The parts of the area that SDL's own draws reach into, or draws that must not be cut: each such draw
    // lies whole inside one of them (grown and joined until it does), and they are drawn whole here.
    const std::size_t first = m_wholes.size();
    for (const FrameDraw& draw : m_frameDraws)
    {
        SDL_Rect part;
        if ((draw.kind == FrameDraw::Kind::Sdl || !draw.cuttable) &&
            SDL_IntersectRect(&draw.bounds, &area, &part))
            m_wholes.push_back(part);
    }
    for (bool grew = true; grew;)
    {
        grew = false;
        for (std::size_t i = first; i < m_wholes.size(); ++i)
            for (std::size_t j = i + 1; j < m_wholes.size();)
                if (Overlap(m_wholes[i], m_wholes[j]))
                {
                    m_wholes[i] = Union(m_wholes[i], m_wholes[j]);
                    m_wholes.erase(m_wholes.begin() + static_cast<std::ptrdiff_t>(j));
                    grew = true;
                }
                else
                    ++j;
        for (const FrameDraw& draw : m_frameDraws)
            if (!draw.cuttable)
                for (std::size_t i = first; i < m_wholes.size(); ++i)
                    if (Overlap(draw.bounds, m_wholes[i]) && !Holds(m_wholes[i], draw.bounds))
                    {
                        m_wholes[i] = Union(m_wholes[i], draw.bounds);
                        grew = true;
                    }
    }
    // The rest in bands: the rows between the parts' top and bottom edges, less the parts across them, cut
    // into runs of rows of about kBandPixels.
    m_bandEdges.assign({area.y, area.y + area.h});
    for (std::size_t i = first; i < m_wholes.size(); ++i)
    {
        m_bandEdges.push_back(m_wholes[i].y);
        m_bandEdges.push_back(m_wholes[i].y + m_wholes[i].h);
    }
    std::sort(m_bandEdges.begin(), m_bandEdges.end());
    m_bandEdges.erase(std::unique(m_bandEdges.begin(), m_bandEdges.end()), m_bandEdges.end());
    std::int64_t pixels = 0;
    for (std::size_t k = 0; k + 1 < m_bandEdges.size(); ++k)
    {
        const int y0 = m_bandEdges[k], y1 = m_bandEdges[k + 1];
        m_bandGaps.clear();
        for (std::size_t i = first; i < m_wholes.size(); ++i)
            if (m_wholes[i].y <= y0 && m_wholes[i].y + m_wholes[i].h >= y1)
                m_bandGaps.push_back({m_wholes[i].x, m_wholes[i].x + m_wholes[i].w});
        std::sort(m_bandGaps.begin(), m_bandGaps.end());
        int x = area.x;
        const auto run = [&](int x0, int x1)
        {
            if (x1 <= x0) return;
            const int rows = std::max(1, static_cast<int>(kBandPixels / (x1 - x0)));
            for (int y = y0; y < y1; y += rows)
                m_bands.push_back({x0, y, x1 - x0, std::min(rows, y1 - y)});
            pixels += static_cast<std::int64_t>(x1 - x0) * (y1 - y0);
        };
        for (const auto& [g0, g1] : m_bandGaps)
        {
            run(x, g0);
            x = std::max(x, g1);
        }
        run(x, area.x + area.w);
    }
    return pixels;
}

template <typename Here> void SdlRenderBackend::DrawBands(Here&& here)
{
    std::int64_t pixels = 0;
    for (const SDL_Rect& band : m_bands)
        pixels += static_cast<std::int64_t>(band.w) * band.h;
    const auto draw = [this](int i)
    {
        const SDL_Rect& band = m_bands[static_cast<std::size_t>(i)];
        // Over what was drawn ahead, or afresh.
        if (m_bandsFrom == 0) FillArea(m_surface, band, m_frameClear);
        for (std::size_t k = m_bandsFrom; k < m_frameDraws.size(); ++k)
            if (Overlap(m_frameDraws[k].bounds, band)) PlayOnCpu(m_frameDraws[k], band);
    };
    const int count = static_cast<int>(m_bands.size());
    // A few small changes (a counter ticking, a button's glow) cost less than waking the helpers.
    if (pixels < m_leastBandedPixels || m_bandHelpers == 0)
    {
        here();
        for (int i = 0; i < count; ++i)
            draw(i);
    }
    else
    {
        if (!m_bandWorkers) m_bandWorkers = std::make_unique<BandWorkers>(m_bandHelpers);
        m_bandWorkers->Run(count, draw, here);
    }
    m_bands.clear();
}

void SdlRenderBackend::SetBandedDrawing(bool on, int helpers, std::int64_t leastPixels)
{
    JoinHelpers();
    m_banded = on;
    m_leastBandedPixels = leastPixels;
    helpers = std::max(helpers, 0);
    if (helpers != m_bandHelpers) m_bandWorkers.reset();
    m_bandHelpers = helpers;
}

// ---- Kept tiles

bool SdlRenderBackend::TilesHere() const
{
    return m_surface && CachesPictures() && m_surface->format->format == SDL_PIXELFORMAT_ARGB8888;
}

TexturePtr SdlRenderBackend::DoCreateTile(int width, int height, std::string name)
{
    if (!TilesHere()) return RenderBackend::DoCreateTile(width, height, std::move(name));
    SDL_Texture* native =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!native)
    {
        Log::Error("CreateTile '" + name + "': " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_NONE);
    return Adopt(native, width, height, false, std::move(name));
}

bool SdlRenderBackend::DoBeginTile(Texture& tile, Vector2Int origin, Color32 background)
{
    FlushBatch();
    if (!TilesHere()) return RenderBackend::DoBeginTile(tile, origin, background);
    auto& sdl = static_cast<SdlTexture&>(tile);
    SoftTriangles::Source texels;
    if (!sdl.Native() || !SoftSource(sdl.Native(), texels) || !texels.argb) return false;
    // A draw of the frame that still shows its old pixels is made first; later ones see the new.
    TextureChanging(tile.Id());
    sdl.Changed();
    auto* pixels = reinterpret_cast<std::uint32_t*>(const_cast<std::uint8_t*>(texels.pixels));
    m_tileTarget = {
        pixels, texels.pitch / 4, texels.width, texels.height, {0, 0, texels.width, texels.height}};
    if (m_tileWorkCount == m_tileWork.size()) m_tileWork.emplace_back();
    TileWork& work = m_tileWork[m_tileWorkCount++];
    work.target = m_tileTarget;
    work.fill = (std::uint32_t{background.a} << 24) | (std::uint32_t{background.r} << 16) |
                (std::uint32_t{background.g} << 8) | background.b;
    work.draws.clear();
    work.corners.clear();
    m_tileWorkTextures.push_back(tile.Id());
    return true;
}

void SdlRenderBackend::FinishTiles()
{
    if (m_tileWorkCount == 0) return;
    const auto draw = [this](int i)
    {
        const TileWork& work = m_tileWork[static_cast<std::size_t>(i)];
        const SoftTriangles::Target& t = work.target;
        for (int row = 0; row < t.height; ++row)
            std::fill_n(t.pixels + static_cast<std::ptrdiff_t>(row) * t.pitch, t.width, work.fill);
        for (const TileWork::Triangles& d : work.draws)
            SoftTriangles::DrawAll(d.textured ? &d.source : nullptr, work.corners.data() + d.begin,
                                   d.end - d.begin, t, d.blend);
    };
    const int count = static_cast<int>(m_tileWorkCount);
    // Every tile is the same size: one is worth a helper's waking as a band is.
    const std::int64_t pixels =
        static_cast<std::int64_t>(count) * m_tileWork.front().target.width * m_tileWork.front().target.height;
    if (count == 1 || pixels < m_leastBandedPixels || m_bandHelpers == 0)
    {
        for (int i = 0; i < count; ++i)
            draw(i);
    }
    else
    {
        if (!m_bandWorkers) m_bandWorkers = std::make_unique<BandWorkers>(m_bandHelpers);
        m_bandWorkers->Run(count, draw);
    }
    m_tileWorkCount = 0;
    m_tileWorkTextures.clear();
}

void SdlRenderBackend::DoEndTile(Texture& tile)
{
    FlushBatch();
    if (!TilesHere())
    {
        RenderBackend::DoEndTile(tile);
        return;
    }
    m_tileTarget = {};
}

bool SdlRenderBackend::DoDrawGeometryInTile(const Texture* texture, std::span<const Vertex> vertices,
                                            std::span<const int> indices, BlendMode blend, Vector2Int origin)
{
    FlushBatch();
    if (!TilesHere()) return RenderBackend::DoDrawGeometryInTile(texture, vertices, indices, blend, origin);
    if (!m_tileTarget.pixels || (blend != BlendMode::Alpha && blend != BlendMode::None)) return false;
    SDL_Texture* native = texture ? static_cast<const SdlTexture*>(texture)->Native() : nullptr;
    if (texture && !native) return true; // a texture whose pixels could not be made draws nothing
    SoftTriangles::Source source;
    if (native)
    {
        if (!SoftSource(native, source)) return false;
        // The frame copies upright quads with SDL's blit, which a tile cannot take.
        SDL_Rect src;
        SDL_FRect dst;
        int flip = 0;
        Color32 tint;
        for (std::size_t i = 0; i + 5 < indices.size(); i += 6)
            if (UprightQuad(*texture, vertices, indices.subspan(i, 6), src, dst, flip, tint)) return false;
        // Cut as the frame cuts them.
        SplitLargeTriangles(vertices, indices, texture->Width());
        if (!m_splitIndices.empty())
        {
            vertices = m_splitVertices;
            indices = m_splitIndices;
        }
    }
    if (!SoftDrawable(vertices, indices, native ? &source : nullptr)) return false;
    // Snapped now, as the frame would snap them, and drawn with the rest of the tile later.
    TileWork& work = m_tileWork[m_tileWorkCount - 1];
    TileWork::Triangles draw;
    draw.textured = native != nullptr;
    if (native) draw.source = source;
    draw.blend = blend == BlendMode::Alpha;
    draw.begin = work.corners.size();
    const int tw = native ? source.width : 0, th = native ? source.height : 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        for (std::size_t k = 0; k < 3; ++k)
            work.corners.push_back(SoftTriangles::Snap(vertices[static_cast<std::size_t>(indices[i + k])], tw,
                                                       th, -origin.x, -origin.y));
    draw.end = work.corners.size();
    work.draws.push_back(draw);
    if (texture && std::find(m_tileWorkTextures.begin(), m_tileWorkTextures.end(), texture->Id()) ==
                       m_tileWorkTextures.end())
        m_tileWorkTextures.push_back(texture->Id());
    return true;
}

void SdlRenderBackend::DoDrawTile(const Texture& tile, Vector2Int at)
{
    FlushBatch();
    SDL_Texture* native = static_cast<const SdlTexture&>(tile).Native();
    SoftTriangles::Source texels;
    if (!TilesHere() || !native || !SoftSource(native, texels) || !texels.argb)
    {
        RenderBackend::DoDrawTile(tile, at);
        return;
    }
    SDL_Rect viewport, area;
    if (!FlushedDrawArea(viewport, area)) return;
    const SDL_Rect whole{0, 0, m_surface->w, m_surface->h};
    if (!SDL_IntersectRect(&area, &whole, &area)) return;
    const TileDraw draw{reinterpret_cast<const std::uint32_t*>(texels.pixels),
                        texels.pitch / 4,
                        texels.width,
                        texels.height,
                        viewport.x + at.x,
                        viewport.y + at.y};
    if (!KeepsDraw())
    {
        FinishTiles();
        CopyTile(draw, area);
        return;
    }
    FrameDraw listed;
    listed.kind = FrameDraw::Kind::Tile;
    listed.area = area;
    listed.viewport = viewport;
    listed.signature = Mix(Mix(0x74696c65ull, TextureStamp(&tile)),
                           (static_cast<std::uint64_t>(static_cast<std::uint32_t>(draw.left)) << 32) |
                               static_cast<std::uint32_t>(draw.top));
    listed.tile = draw;
    KeepDraw(std::move(listed), {draw.left, draw.top, draw.width, draw.height}, tile.Id());
}

void SdlRenderBackend::CopyTile(const TileDraw& draw, const SDL_Rect& area)
{
    const int x0 = std::max(draw.left, area.x), x1 = std::min(draw.left + draw.width, area.x + area.w);
    const int y0 = std::max(draw.top, area.y), y1 = std::min(draw.top + draw.height, area.y + area.h);
    if (x0 >= x1 || y0 >= y1) return;
    auto* frame = static_cast<std::uint8_t*>(m_surface->pixels);
    for (int row = y0; row < y1; ++row)
        std::memcpy(
            reinterpret_cast<std::uint32_t*>(frame + static_cast<std::ptrdiff_t>(row) * m_surface->pitch) +
                x0,
            draw.pixels + static_cast<std::ptrdiff_t>(row - draw.top) * draw.pitch + (x0 - draw.left),
            static_cast<std::size_t>(x1 - x0) * 4);
}

void SdlRenderBackend::TrimPictures()
{
    const std::int64_t frame = FramesEnded();
    const std::int64_t oldest = m_pictureBytes > PictureBudget() ? frame : frame - kPictureFrames;
    for (auto it = m_pictures.begin(); it != m_pictures.end();)
        if (it->second.lastUsed < oldest)
        {
            m_pictureBytes -= it->second.bytes;
            it = m_pictures.erase(it);
        }
        else
            ++it;
    std::erase_if(m_seenPictures, [frame](const auto& seen) { return seen.second.last < frame - 1; });
    std::erase_if(m_picturesWaiting, [frame](const auto& wait) { return wait.second.last < frame - 1; });
    std::erase_if(m_meshMemos, [frame](const auto& memo) { return memo.second.frame < frame - 1; });
}

void SdlRenderBackend::SplitLargeTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                                           int textureWidth)
{
    m_splitIndices.clear();
    float sx = 1, sy = 1;
    SDL_RenderGetScale(m_renderer, &sx, &sy);
    // A quarter of the overflow point, for rounding and for the scale to the output.
    const double limit =
        static_cast<double>(1 << 26) / std::max(1, textureWidth) / std::max(1e-3, double(sx) * sy);
    auto area = [&](const Vertex& a, const Vertex& b, const Vertex& c)
    {
        return std::fabs(static_cast<double>(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                         static_cast<double>(c.position.x - a.position.x) * (b.position.y - a.position.y)) *
               0.5;
    };
    bool any = false;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        if (area(vertices[static_cast<std::size_t>(indices[i])],
                 vertices[static_cast<std::size_t>(indices[i + 1])],
                 vertices[static_cast<std::size_t>(indices[i + 2])]) > limit)
        {
            any = true;
            break;
        }
    if (!any) return;
    m_splitVertices.assign(vertices.begin(), vertices.end());
    auto mid = [&](int a, int b)
    {
        const Vertex& va = m_splitVertices[static_cast<std::size_t>(a)];
        const Vertex& vb = m_splitVertices[static_cast<std::size_t>(b)];
        auto avg = [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>((x + y + 1) / 2); };
        const Vertex m{(va.position + vb.position) * 0.5f,
                       {avg(va.color.r, vb.color.r), avg(va.color.g, vb.color.g), avg(va.color.b, vb.color.b),
                        avg(va.color.a, vb.color.a)},
                       (va.uv + vb.uv) * 0.5f};
        m_splitVertices.push_back(m);
        return static_cast<int>(m_splitVertices.size()) - 1;
    };
    // Each cut halves every edge: four triangles of a quarter of the area.
    std::function<void(int, int, int, int)> emit = [&](int a, int b, int c, int depth)
    {
        const double size =
            area(m_splitVertices[static_cast<std::size_t>(a)], m_splitVertices[static_cast<std::size_t>(b)],
                 m_splitVertices[static_cast<std::size_t>(c)]);
        if (size <= limit || depth >= 8)
        {
            m_splitIndices.insert(m_splitIndices.end(), {a, b, c});
            return;
        }
        const int ab = mid(a, b), bc = mid(b, c), ca = mid(c, a);
        emit(a, ab, ca, depth + 1);
        emit(ab, b, bc, depth + 1);
        emit(ca, bc, c, depth + 1);
        emit(ab, bc, ca, depth + 1);
    };
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        emit(indices[i], indices[i + 1], indices[i + 2], 0);
}

void SdlRenderBackend::DoFillRect(const Rect& rect, Color32 c, BlendMode blend)
{
    FlushBatch();
    const SDL_FRect r{rect.x, rect.y, rect.width, rect.height};
    auto fill = [this, r, c, blend]
    {
        SDL_SetRenderDrawBlendMode(m_renderer, ToSdl(blend));
        SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(m_renderer, &r);
    };
    if (!KeepsDraw())
    {
        fill();
        return;
    }
    // Each pixel of a filled rectangle is the colour over what lies below, wherever it is cut.
    std::uint64_t signature =
        Mix(Mix(0x66696c6cull, HashBytes(&r, sizeof r)), static_cast<std::uint64_t>(blend));
    signature = Mix(signature, HashBytes(&c, sizeof c));
    DrawThroughSdl(signature, Around(r.x, r.y, r.x + r.w, r.y + r.h), true, 0, std::move(fill));
}

void SdlRenderBackend::DoSetClip(const Rect* clip)
{
    FlushBatch();
    if (!clip)
    {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    const int x0 = static_cast<int>(std::lround(clip->x));
    const int y0 = static_cast<int>(std::lround(clip->y));
    const int x1 = static_cast<int>(std::lround(clip->xMax()));
    const int y1 = static_cast<int>(std::lround(clip->yMax()));
    const SDL_Rect r{x0, y0, std::max(x1 - x0, 1), std::max(y1 - y0, 1)};
    SDL_RenderSetClipRect(m_renderer, &r);
}

std::optional<Rect> SdlRenderBackend::ReachableArea() const
{
    // SDL keeps both in the logical size's units, the clip counted from the viewport's corner: as draws are.
    SDL_Rect viewport{};
    SDL_RenderGetViewport(m_renderer, &viewport);
    if (viewport.w <= 0 || viewport.h <= 0) return std::nullopt;
    Rect area{0, 0, static_cast<float>(viewport.w), static_cast<float>(viewport.h)};
    if (!SDL_RenderIsClipEnabled(m_renderer)) return area;
    SDL_Rect clip{};
    SDL_RenderGetClipRect(m_renderer, &clip);
    const float x0 = std::max(0.0f, static_cast<float>(clip.x));
    const float y0 = std::max(0.0f, static_cast<float>(clip.y));
    const float x1 = std::min(area.width, static_cast<float>(clip.x + clip.w));
    const float y1 = std::min(area.height, static_cast<float>(clip.y + clip.h));
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void SdlRenderBackend::DoDrawTextLine(const Font& font, std::string_view line, Vector2 topLeft, Color32 color)
{
    FlushBatch();
    if (!font.HasRealMetrics())
    {
        Reject("DrawText: font of size " + std::to_string(font.PixelSize()) + " has no glyphs to draw");
        return;
    }
    // Lines are rasterised once in white and tinted at draw time, so one texture serves every colour.
    int above = 0, left = 0;
    TexturePtr texture = m_textCache.Find(font.Id(), line, &above, &left);
    CountTextCache(texture != nullptr);
    if (!texture)
    {
        std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(font.RenderWhite(line, &above, &left));
        if (!surface)
        {
            Reject("DrawText: cannot rasterise '" + engine::text::ValidUtf8(line) +
                   "': no memory for its picture");
            return;
        }
        SDL_Texture* native = SDL_CreateTextureFromSurface(m_renderer, surface.get());
        if (!native)
        {
            Reject("DrawText: " + std::string(SDL_GetError()));
            return;
        }
        SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
        texture = Adopt(native, surface->w, surface->h, false, "text:" + engine::text::ValidUtf8(line));
        m_textCache.Insert(font.Id(), line, texture, above, left);
    }
    // Marks may rise above the line's top and letters reach back past the pen.
    topLeft.y -= static_cast<float>(above);
    topLeft.x -= static_cast<float>(left);
    const float w = static_cast<float>(texture->Width());
    const float h = static_cast<float>(texture->Height());
    const Vertex quad[4] = {{topLeft, color, {0, 0}},
                            {{topLeft.x + w, topLeft.y}, color, {1, 0}},
                            {{topLeft.x + w, topLeft.y + h}, color, {1, 1}},
                            {{topLeft.x, topLeft.y + h}, color, {0, 1}}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    CountDraw(2);
    CountBatch(texture->Id(), BlendMode::Alpha);
    DoDrawGeometry(texture.get(), quad, kIndices, BlendMode::Alpha);
}

} // namespace engine::render
