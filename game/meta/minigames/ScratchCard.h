// A scratch card: a covering picture over a prize that the player rubs away. The card keeps a mask of its
// surface (covered or scratched per cell) in memory; each finger's stroke stamps a round brush into it from
// the finger's last point to its new one, and the surface draws the covering picture only where the mask is
// still covered, uploading just the part a frame changed. `EraseProgress` reports the share scratched of the
// cells where the picture covers (its see-through parts hide nothing and do not count) and, once, that the
// card is done. Up to ten strokes at once: the mouse and nine fingers.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTypes.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine::render
{
class Texture;
class RenderBackend;
} // namespace engine::render

namespace Quindle
{

enum class ScratchMode
{
    Erase = 0,
    Restore = 1,
};

// Divides the mask's resolution, and is the distance in surface pixels between two stamps of a stroke.
enum class ScratchQuality
{
    High = 1,
    Medium = 2,
    Low = 4,
};

// The mask: one cell per `quality` surface pixels each way, 0 covered, 1 scratched, rows from the bottom.
// Only the cells where the covering shows count towards the share.
class ScratchMask
{
public:
    // Every cell covered, and every cell counted.
    void Create(int width, int height);
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Scratched(int x, int y) const;
    bool Counted(int x, int y) const;
    // Row y's cells (0 covered, 1 scratched), y in range.
    const std::uint8_t* Row(int y) const { return m_cells.data() + static_cast<std::size_t>(y) * m_width; }
    // The covering's alpha for each cell (width * height, rows from the bottom): a cell counts when its alpha
    // is at least cutOff (a cut-off of 0 counts every cell). A size that does not match counts every cell.
    void SetCover(std::span<const std::uint8_t> alpha, std::uint8_t cutOff);
    void Fill(bool scratched);
    // A round brush of `radius` cells centred on `centre` (in cells): Erase scratches, Restore covers again.
    void Stamp(engine::Vector2 centre, engine::Vector2 radius, ScratchMode mode);
    // `count` stamps evenly from `from` to `to`, the end included and the start not (the stroke's last
    // stamp is there already), brushed in one pass as the band they sweep.
    void StampLine(engine::Vector2 from, engine::Vector2 to, int count, engine::Vector2 radius,
                   ScratchMode mode);
    // The share of the counted cells that is scratched, 0 to 1; 1 when no cell counts (a covering that is
    // see-through everywhere hides nothing).
    float Share() const;
    int CountedCells() const { return static_cast<int>(m_counted); }
    int Stamps() const { return m_stamps; }
    std::uint64_t Version() const { return m_version; }
    // The cells changed since the last call (rows from the bottom), empty when none; a new or filled mask
    // changed as a whole.
    engine::render::RectInt TakeChanged();

private:
    // Brushes the cells within the brush's reach of the segment from `a` to `b` (in cells).
    void Sweep(engine::Vector2 a, engine::Vector2 b, engine::Vector2 radius, ScratchMode mode);
    void MarkChanged(int x0, int y0, int x1, int y1);

    int m_width = 0, m_height = 0;
    std::vector<std::uint8_t> m_cells;
    std::vector<std::uint8_t> m_countedCells;
    std::int64_t m_counted = 0;
    std::int64_t m_scratchedCounted = 0;
    int m_stamps = 0;
    std::uint64_t m_version = 0;
    // The changed cells' bounds, x0 > x1 when none.
    int m_changedX0 = 0, m_changedY0 = 0, m_changedX1 = -1, m_changedY1 = -1;
};

class ScratchCard;

// The covering surface: its picture where the card's mask is covered, clear where scratched. The picture is
// kept in memory (`cover`, any size, stretched over the surface); without one the surface draws a plain
// foil. The texture it shows is updated in place, only over the cells a frame changed.
class ScratchSurface : public engine::ui::Graphic
{
public:
    // The covering picture, rows top to bottom; empty for the plain foil.
    engine::render::Image cover;
    engine::Color coverTop = engine::Color::FromBytes(200, 204, 214);
    engine::Color coverBottom = engine::Color::FromBytes(150, 156, 170);
    engine::Ref<ScratchCard> card;

    // The covering's alpha over a mask of width x height cells (rows from the bottom), taken at each cell's
    // middle.
    std::vector<std::uint8_t> CoverAlpha(int width, int height) const;
    void PopulateMesh(engine::ui::VertexHelper& mesh) const override;
    const engine::render::Texture* MainTexture() const override { return m_texture.get(); }
    void Draw(engine::render::RenderBackend& backend, const engine::ui::DrawContext& context) override;
    // The pixels of the texture as last given to the renderer (rows top to bottom), for checking what the
    // player sees.
    const engine::render::Image& Shown() const { return m_shown; }
    // The pixels sent with the last update, in the texture's pixels; the whole texture when it was made.
    engine::render::RectInt LastUpload() const { return m_lastUpload; }

protected:
    void OnDestroy() override;

private:
    // The picture drawn: `cover`, or the plain foil at the mask's size.
    void MakePicture(int maskWidth, int maskHeight);
    void MakeFoil(int maskWidth, int maskHeight);
    // The texture pixels over the mask cells of `cells` (rows from the bottom).
    engine::render::RectInt TexelsOf(const engine::render::RectInt& cells, int maskWidth,
                                     int maskHeight) const;
    void Compose(const ScratchMask& mask, const engine::render::RectInt& texels);

    std::shared_ptr<engine::render::Texture> m_texture;
    engine::render::RenderBackend* m_textureOwner = nullptr;
    engine::render::Image m_picture;
    engine::render::Image m_shown;
    std::vector<std::uint8_t> m_upload;
    // The mask's column, and row, under each texel's column and row.
    std::vector<int> m_cellColumn, m_cellRow;
    engine::render::RectInt m_lastUpload;
    int m_pictureMaskWidth = -1, m_pictureMaskHeight = -1;
    bool m_pictureFromCover = false;
};

class ScratchCard : public engine::Component
{
public:
    static constexpr int MaxTouches = 10;

    // The covering surface (a UI rectangle); its size in canvas units is the surface's size in pixels.
    engine::Ref<ScratchSurface> Surface;
    ScratchQuality RenderTextureQuality = ScratchQuality::High;
    // The brush: a round stamp of this size in surface pixels, scaled.
    engine::Vector2 BrushSize{64, 64};
    engine::Vector2 BrushScale{1, 1};
    // The covering's alpha (0 to 1) from which a cell counts towards the share; 0 counts every cell.
    float CoverCutOff = 0;

    bool Operation() const { return m_operation; }
    void SetOperation(bool on) { m_operation = on; }
    ScratchMode Mode() const { return m_mode; }
    void SetMode(ScratchMode mode) { m_mode = mode; }
    bool IsScratching() const;
    const ScratchMask& Mask() const { return m_mask; }
    // The mask cells changed since the last call (for the surface's upload).
    engine::render::RectInt TakeChangedCells() { return m_mask.TakeChanged(); }

    void FillInstantly();
    void ClearInstantly();
    // Cleared at the next frame.
    void Clear() { m_clearPending = true; }
    // A new mask for the surface as it is now, cleared at the next frame.
    void Reset();

    // The input of a slot (0 the mouse, finger n + 1): a stroke begins, goes on at a point of the surface (in
    // surface pixels from its lower left corner), or ends. The first point of a stroke stamps the brush
    // there; each later one stamps the way from the slot's own last stamped point to it, once it lies at
    // least a stamp step away (a slow finger is not lost between samples).
    void BeginStroke(int slot);
    void AddSample(int slot, engine::Vector2 surfacePoint);
    void EndStroke(int slot);
    // One frame's input (a frame is read once, however often it is asked).
    void Step(std::uint64_t frame);
    // A screen point as surface pixels.
    engine::Vector2 SurfacePoint(engine::Vector2 screen) const;

protected:
    void Start() override;
    void Update() override;

private:
    struct Slot
    {
        engine::Vector2 last{}; // the last point stamped
        bool isDrawing = false;
    };
    void MeasureSurface();
    void CreateMask();
    void ApplyPendingClear();
    void ReadInput();
    void StampPoint(engine::Vector2 centre);
    engine::Vector2 BrushRadius() const;
    int Quality() const { return static_cast<int>(RenderTextureQuality); }

    std::array<Slot, MaxTouches> m_slots{};
    ScratchMask m_mask;
    engine::Vector2 m_surfacePixelSize{};
    ScratchMode m_mode = ScratchMode::Erase;
    bool m_operation = false;
    bool m_clearPending = true;
    bool m_started = false;
    std::uint64_t m_lastFrame = ~0ull;
};

// Measures the scratched share of a card while a finger is down, and says once that it is done: erased
// down to `CompleteShare` of the covered cells (a brush's round edge leaves the last specks where a whole
// card would never be reached), or covered again down to 1 − `CompleteShare` in Restore mode. A card whose
// covering hides nothing is done at the first touch.
class EraseProgress : public engine::Component
{
public:
    static constexpr float CompleteShare = 0.97f;
    using ProgressHandler = std::function<void(float)>;

    engine::Ref<ScratchCard> Card;
    std::vector<ProgressHandler> OnProgress, OnFinished;

    float GetProgress() const { return m_progress; }
    void ResetProgress() { m_finished = false; }
    bool Finished() const { return m_finished; }
    void UpdateProgress();

protected:
    void Update() override;

private:
    ScratchMode m_mode = ScratchMode::Erase;
    float m_progress = 0;
    bool m_finished = false;
};

// Which of a card's surface objects covers it.
enum class ScratchRenderType
{
    MeshSurface = 0,
    PictureSurface = 1,
    UiImageSurface = 2,
};

// Sets a card up before it first runs: picks its surface among up to three surface objects (the one of
// `RenderType` shows, the others hide) and gives it the covering picture, gives the card its brush scale,
// its mode and the cut-off of the picture's see-through parts, and the measurement its card. A chosen object
// without a surface leaves the card without one (it says so when it starts).
class ScratchCardManager : public engine::Component
{
public:
    ScratchRenderType RenderType = ScratchRenderType::UiImageSurface;
    engine::Vector2 EraseTextureScale{1, 1};
    engine::Ref<ScratchCard> Card;
    ScratchMode Mode = ScratchMode::Erase;
    engine::Ref<EraseProgress> Progress;
    engine::Ref<engine::GameObject> MeshCard, SpriteCard, ImageCard;
    // The covering picture given to the chosen surface (empty: the surface's plain foil), whether it has
    // see-through parts, and the alpha below which its pixels do not count as covering.
    engine::render::Image ScratchSurfacePicture;
    bool ScratchSurfaceSpriteHasAlpha = false;
    float MaskProgressCutOffValue = 0.33f;

    bool CanOperation() const { return m_canOperation; }
    void SetCanOperation(bool on) { m_canOperation = on; }
    void ResetScratchCard();
    // What Awake does; for a card assembled after its objects woke.
    void SetUp();

protected:
    void Awake() override;

private:
    bool m_canOperation = false;
};

// A hand that shows the player where to rub: it fades in at a start point and walks the way points over the
// card, again and again, until it is hidden.
class ScratchGuideHand : public engine::Component
{
public:
    static constexpr float FadeSeconds = 0.5f;
    static constexpr float WalkSeconds = 3.0f;

    std::vector<engine::Ref<engine::Transform>> paths;
    engine::Ref<engine::ui::Graphic> handImage;

    void Show(const engine::Transform& start);
    void Hide();
    bool IsShowing() const { return m_isShowing; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Sequence m_sequence;
    bool m_isShowing = false;
};

// A prize cell: its picture, and a highlight that fades in on the chosen cell when the card is done.
class ScratchCell : public engine::Component
{
public:
    static constexpr float FadeSeconds = 0.1f;

    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Graphic> selected;
    bool Selected = false;

    void SetInfo(engine::SpritePtr picture, bool isSelected);
    // The highlight shows on the chosen cell (in real time, whatever the game's pace).
    void FadeOut();
};

} // namespace Quindle
