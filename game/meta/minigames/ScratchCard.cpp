// The scratch card: the mask, the strokes and their stamps, the surface's picture and the measurement.
#include "game/meta/minigames/ScratchCard.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/RenderBackend.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Quindle
{

// ---- The mask

void ScratchMask::Create(int width, int height)
{
    // Negative sizes become 0 and give an empty mask: the change mark below is then ignored, Sweep
    // returns at once and Share reads 1.
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    const std::size_t cells = static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height);
    m_cells.assign(cells, 0);
    // Every cell counts towards the share until SetCover narrows the choice.
    m_countedCells.assign(cells, 1);
    m_counted = static_cast<std::int64_t>(cells);
    m_scratchedCounted = 0;
    MarkChanged(0, 0, m_width - 1, m_height - 1);
    ++m_version;
}

bool ScratchMask::Scratched(int x, int y) const
{
    // The test comes before the index is formed: a cell off the mask reads as not scratched, and
    // in Counted as not counted.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return false;
    return m_cells[static_cast<std::size_t>(y) * m_width + x] != 0;
}

bool ScratchMask::Counted(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return false;
    return m_countedCells[static_cast<std::size_t>(y) * m_width + x] != 0;
}

void ScratchMask::SetCover(std::span<const std::uint8_t> alpha, std::uint8_t cutOff)
{
    // An alpha list of another size cannot be matched to the cells, so all of them count then.
    const bool fits = alpha.size() == m_cells.size();
    m_counted = 0;
    m_scratchedCounted = 0;
    for (std::size_t i = 0; i < m_cells.size(); ++i)
    {
        // The cut-off itself counts: with 128, an alpha of 128 is in and 127 is out.
        const bool counted = !fits || alpha[i] >= cutOff;
        m_countedCells[i] = counted ? 1 : 0;
        m_counted += counted ? 1 : 0;
        // Cells already rubbed are counted again under the new choice, so SetCover may come in the
        // middle of a scratch. What is shown doesn't change, so no cells are marked as changed.
        m_scratchedCounted += counted && m_cells[i] ? 1 : 0;
    }
    ++m_version;
}

void ScratchMask::Fill(bool scratched)
{
    std::fill(m_cells.begin(), m_cells.end(), scratched ? 1 : 0);
    // Keeps the running count equal to the rubbed cells that count, without walking the mask.
    m_scratchedCounted = scratched ? m_counted : 0;
    MarkChanged(0, 0, m_width - 1, m_height - 1);
    ++m_version;
}

void ScratchMask::Stamp(engine::Vector2 centre, engine::Vector2 radius, ScratchMode mode)
{
    ++m_stamps;
    // Equal ends make the segment a point, so the sweep brushes a single ellipse.
    Sweep(centre, centre, radius, mode);
}

void ScratchMask::StampLine(engine::Vector2 from, engine::Vector2 to, int count, engine::Vector2 radius,
                            ScratchMode mode)
{
    if (count <= 0) return;
    m_stamps += count;
    // The stamps' centres lie from one step past `from` to `to`; the band is swept from `from`, whose own
    // stamp is there already, so nothing but the brush's reach of the way is brushed.
    Sweep(from, to, radius, mode);
}

void ScratchMask::MarkChanged(int x0, int y0, int x1, int y1)
{
    // The bounds are inclusive, so an empty mask's 0 to -1 is dropped here.
    if (x0 > x1 || y0 > y1) return;
    // A first bound greater than the last means that nothing is waiting; otherwise the box grows
    // to hold both areas, which may take in unchanged cells between them.
    if (m_changedX0 > m_changedX1)
    {
        m_changedX0 = x0, m_changedY0 = y0, m_changedX1 = x1, m_changedY1 = y1;
        return;
    }
    m_changedX0 = std::min(m_changedX0, x0);
    m_changedY0 = std::min(m_changedY0, y0);
    m_changedX1 = std::max(m_changedX1, x1);
    m_changedY1 = std::max(m_changedY1, y1);
}

engine::render::RectInt ScratchMask::TakeChanged()
{
    if (m_changedX0 > m_changedX1) return {};
    // Inclusive bounds become a size, hence the + 1: columns 3 to 5 give x = 3 and width = 3. The
    // box is emptied afterwards, so each change is handed out once.
    const engine::render::RectInt changed{m_changedX0, m_changedY0, m_changedX1 - m_changedX0 + 1,
                                          m_changedY1 - m_changedY0 + 1};
    m_changedX0 = 0, m_changedY0 = 0, m_changedX1 = -1, m_changedY1 = -1;
    return changed;
}

// Sets every cell whose middle lies within the brush of the segment from a to b, in a single pass
// over the bounding box. Dividing by the radius turns the elliptical brush into a unit circle, so
// one distance test serves any brush shape.
void ScratchMask::Sweep(engine::Vector2 a, engine::Vector2 b, engine::Vector2 radius, ScratchMode mode)
{
    if (m_cells.empty() || radius.x <= 0 || radius.y <= 0) return;
    const std::uint8_t value = mode == ScratchMode::Erase ? 1 : 0;
    // The box is clamped to the mask, so a stroke may start or end outside it; if it misses the
    // mask altogether, the loops don't run.
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - radius.x)));
    const int x1 = std::min(m_width - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + radius.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - radius.y)));
    const int y1 = std::min(m_height - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + radius.y)));
    // In brush units (the brush a unit circle), the cells within 1 of the segment.
    const float ax = a.x / radius.x, ay = a.y / radius.y;
    const float dx = b.x / radius.x - ax, dy = b.y / radius.y - ay;
    const float length2 = dx * dx + dy * dy;
    int cx0 = m_width, cy0 = m_height, cx1 = -1, cy1 = -1;
    for (int y = y0; y <= y1; ++y)
    {
        const float py = (static_cast<float>(y) + 0.5f) / radius.y - ay;
        const std::size_t rowStart = static_cast<std::size_t>(y) * m_width;
        std::uint8_t* row = &m_cells[rowStart];
        const std::uint8_t* counted = &m_countedCells[rowStart];
        for (int x = x0; x <= x1; ++x)
        {
            // Cells that already have the value are passed over, so overlapping strokes don't
            // count a cell twice and the changed box holds real changes.
            if (row[x] == value) continue;
            const float px = (static_cast<float>(x) + 0.5f) / radius.x - ax;
            // The nearest point of the segment, from 0 at a to 1 at b; the clamp rounds off the
            // ends. A zero length would divide by zero, so it takes t = 0.
            const float t = length2 > 0 ? std::clamp((px * dx + py * dy) / length2, 0.0f, 1.0f) : 0.0f;
            const float ex = px - t * dx, ey = py - t * dy;
            // With radius 2 and centre (5, 5), cell (6, 5) has its middle at (0.75, 0.25) in brush
            // units; the sum is 0.625, so it is brushed. Cell (7, 5) lies at 1.25 and is not.
            if (ex * ex + ey * ey > 1) continue;
            // Cells that don't count are still rubbed and shown so, but leave the share alone.
            if (counted[x]) m_scratchedCounted += value ? 1 : -1;
            row[x] = value;
            cx0 = std::min(cx0, x), cx1 = std::max(cx1, x);
            cy0 = std::min(cy0, y), cy1 = y;
        }
    }
    // No cell changed, so neither the changed box nor the version moves.
    if (cx1 < 0) return;
    MarkChanged(cx0, cy0, cx1, cy1);
    ++m_version;
}

float ScratchMask::Share() const
{
    // With nothing to rub the share is 1, which also avoids dividing by zero.
    return m_counted == 0 ? 1.0f : static_cast<float>(m_scratchedCounted) / static_cast<float>(m_counted);
}

// ---- The surface

std::vector<std::uint8_t> ScratchSurface::CoverAlpha(int width, int height) const
{
    // Starts opaque, so a surface without a cover picture has every cell above any cut-off.
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0), 255);
    if (cover.Empty()) return alpha;
    const int cw = cover.Width(), ch = cover.Height();
    const std::span<const std::uint8_t> pixels = cover.Pixels();
    for (int y = 0; y < height; ++y)
    {
        // Mask rows run from the bottom, the picture's from the top.
        const int py =
            std::min(ch - 1, static_cast<int>((static_cast<float>(height - 1 - y) + 0.5f) * ch / height));
        for (int x = 0; x < width; ++x)
        {
            // Takes the picture's pixel under the cell's middle, with no averaging; the min keeps
            // a rounded-up result inside the picture. The fourth byte of each pixel is its alpha.
            const int px = std::min(cw - 1, static_cast<int>((static_cast<float>(x) + 0.5f) * cw / width));
            alpha[static_cast<std::size_t>(y) * width + x] =
                pixels[(static_cast<std::size_t>(py) * cw + px) * 4 + 3];
        }
    }
    return alpha;
}

void ScratchSurface::PopulateMesh(engine::ui::VertexHelper& mesh) const
{
    mesh.Clear();
    const engine::ui::RectTransform* rt = GetRectTransform();
    if (!rt) return;
    mesh.AddQuad(rt->GetRect(), color, {0, 0, 1, 1});
}

void ScratchSurface::MakePicture(int maskWidth, int maskHeight)
{
    // Remembers what the picture was made for; Draw compares these values to tell when it has to
    // be made again.
    m_pictureMaskWidth = maskWidth;
    m_pictureMaskHeight = maskHeight;
    m_pictureFromCover = !cover.Empty();
    if (m_pictureFromCover)
        m_picture = cover;
    else
        MakeFoil(maskWidth, maskHeight);
    // The mask cell under each texel's middle: columns as they are, rows from the top.
    const int tw = m_picture.Width(), th = m_picture.Height();
    // The tables spare Compose the division for each texel. With 4 texel rows over 2 mask rows, ty
    // = 0 gives 2 - 1 - 0 = 1, the top mask row.
    m_cellColumn.resize(static_cast<std::size_t>(tw));
    for (int tx = 0; tx < tw; ++tx)
        m_cellColumn[static_cast<std::size_t>(tx)] =
            std::min(maskWidth - 1, static_cast<int>((tx + 0.5) * maskWidth / tw));
    m_cellRow.resize(static_cast<std::size_t>(th));
    for (int ty = 0; ty < th; ++ty)
        m_cellRow[static_cast<std::size_t>(ty)] =
            maskHeight - 1 - std::min(maskHeight - 1, static_cast<int>((ty + 0.5) * maskHeight / th));
}

void ScratchSurface::MakeFoil(int maskWidth, int maskHeight)
{
    // A gradient with a fine diagonal grain, one pixel a mask cell.
    const int w = maskWidth, h = maskHeight;
    m_picture = engine::render::Image(w, h);
    for (int y = 0; y < h; ++y)
    {
        // Image rows run from the top, so y = 0 gives t = 1 and the coverTop colour. A single row
        // takes coverBottom instead of dividing by zero.
        const float t = h > 1 ? static_cast<float>(h - 1 - y) / static_cast<float>(h - 1) : 0.0f;
        const engine::Color row = engine::Color::Lerp(coverBottom, coverTop, t);
        for (int x = 0; x < w; ++x)
        {
            // Bands three pixels wide along x + y, every other one 7% darker.
            const float grain = ((x + y) / 3) % 2 == 0 ? 1.0f : 0.93f;
            m_picture.Set(x, y,
                          {static_cast<std::uint8_t>(row.r * grain * 255),
                           static_cast<std::uint8_t>(row.g * grain * 255),
                           static_cast<std::uint8_t>(row.b * grain * 255), 255});
        }
    }
}

engine::render::RectInt ScratchSurface::TexelsOf(const engine::render::RectInt& cells, int maskWidth,
                                                 int maskHeight) const
{
    // Cells from the bottom, texels from the top; every texel whose middle lies in one of the cells.
    const int tw = m_picture.Width(), th = m_picture.Height();
    // The first texel whose middle is at or past the cell's edge, in step with MakePicture's
    // tables. With 100 cells across 300 texels, cells 10 and 11 give ceil(29.5) = 30 up to
    // ceil(35.5) = 36, so texels 30 to 35.
    const auto from = [](int cell, int cellsAcross, int texels)
    { return static_cast<int>(std::ceil(static_cast<double>(cell) * texels / cellsAcross - 0.5)); };
    const int x0 = std::clamp(from(cells.x, maskWidth, tw), 0, tw);
    const int x1 = std::clamp(from(cells.x + cells.width, maskWidth, tw), 0, tw);
    // The box's upper edge counted from the top: in a mask 80 high, cells 0 to 4 start at row 75.
    const int top = maskHeight - (cells.y + cells.height);
    const int y0 = std::clamp(from(top, maskHeight, th), 0, th);
    const int y1 = std::clamp(from(top + cells.height, maskHeight, th), 0, th);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Writes the texels twice: packed row after row into m_upload for the backend, and in place into
// m_shown, which must already have the picture's size. The texels must lie inside the picture, as
// nothing is clamped here.
void ScratchSurface::Compose(const ScratchMask& mask, const engine::render::RectInt& texels)
{
    const int tw = m_picture.Width();
    m_upload.resize(static_cast<std::size_t>(texels.width) * texels.height * 4);
    const std::uint8_t* picture = m_picture.Pixels().data();
    std::uint8_t* shown = m_shown.Pixels().data();
    std::uint8_t* out = m_upload.data();
    static constexpr std::uint8_t clear[4] = {0, 0, 0, 0};
    for (int ty = texels.y; ty < texels.y + texels.height; ++ty)
    {
        const std::uint8_t* cells = mask.Row(m_cellRow[static_cast<std::size_t>(ty)]);
        const std::size_t rowStart = static_cast<std::size_t>(ty) * tw;
        for (int tx = texels.x; tx < texels.x + texels.width; ++tx, out += 4)
        {
            // Rubbed cells become fully transparent, the others take the picture's pixel
            // unchanged; there is no half-rubbed edge.
            const std::uint8_t* from =
                cells[m_cellColumn[static_cast<std::size_t>(tx)]] ? clear : picture + (rowStart + tx) * 4;
            std::memcpy(out, from, 4);
            std::memcpy(shown + (rowStart + tx) * 4, from, 4);
        }
    }
}

void ScratchSurface::Draw(engine::render::RenderBackend& backend, const engine::ui::DrawContext& context)
{
    ScratchCard* c = card.Get();
    const ScratchMask* mask = c ? &c->Mask() : nullptr;
    if (mask && mask->Width() > 0 && mask->Height() > 0)
    {
        const int mw = mask->Width(), mh = mask->Height();
        const bool newPicture = m_pictureMaskWidth != mw || m_pictureMaskHeight != mh ||
                                m_pictureFromCover != !cover.Empty() ||
                                (m_pictureFromCover && cover.Width() != m_picture.Width());
        if (newPicture) MakePicture(mw, mh);
        // Taken even when the whole texture is about to be made, since that upload already holds
        // these changes.
        const engine::render::RectInt changed = c->TakeChangedCells();
        const int tw = m_picture.Width(), th = m_picture.Height();
        // A texture belongs to the backend that made it, so another backend, a lost texture or a
        // new size needs a whole one.
        if (newPicture || !m_texture || m_textureOwner != &backend || !m_texture->IsValid() ||
            m_texture->Width() != tw || m_texture->Height() != th)
        {
            m_shown = engine::render::Image(tw, th);
            m_lastUpload = {0, 0, tw, th};
            Compose(*mask, m_lastUpload);
            // Handed back only to the backend that made it, and before m_texture is overwritten.
            if (m_texture && m_textureOwner == &backend && m_texture->IsValid())
                backend.DestroyTexture(*m_texture);
            engine::render::TextureOptions options;
            options.streaming = true; // rubbed away a little every frame
            m_texture = backend.CreateTexture(tw, th, m_upload, options, "ScratchCard");
            m_textureOwner = &backend;
        }
        else if (changed.width > 0 && changed.height > 0)
        {
            const engine::render::RectInt texels = TexelsOf(changed, mw, mh);
            // When the picture is coarser than the mask, a changed cell may hold no texel's
            // middle, and then there is nothing to upload.
            if (texels.width > 0 && texels.height > 0)
            {
                m_lastUpload = texels;
                Compose(*mask, texels);
                backend.UpdateTexture(*m_texture, texels, m_upload);
            }
        }
    }
    Graphic::Draw(backend, context);
}

void ScratchSurface::OnDestroy()
{
    m_texture.reset();
    Graphic::OnDestroy();
}

// ---- The card

void ScratchCard::Start()
{
    // AddSample and Step start the card too if they come first; the flag keeps a later Start from
    // wiping what has been rubbed.
    if (m_started) return;
    m_started = true;
    // Measured first, as CreateMask takes its size from the result.
    MeasureSurface();
    CreateMask();
}

void ScratchCard::MeasureSurface()
{
    const ScratchSurface* surface = Surface.Get();
    const engine::ui::RectTransform* rect = surface ? surface->GetRectTransform() : nullptr;
    if (!rect)
    {
        engine::Log::Error("Can't find Renderer or RectTransform Component!");
        // A zero size leads to an empty mask, so strokes on it do nothing.
        m_surfacePixelSize = {};
        return;
    }
    const engine::Rect r = rect->GetRect();
    m_surfacePixelSize = {r.width, r.height};
}

// Builds a fresh, wholly covered mask with one cell for each Quality() units of the surface each
// way: 512 by 300 at a quality of 4 gives 128 by 75 cells.
void ScratchCard::CreateMask()
{
    const int w = static_cast<int>(m_surfacePixelSize.x) / Quality();
    const int h = static_cast<int>(m_surfacePixelSize.y) / Quality();
    m_mask.Create(w, h);
    // A cut-off of 0 leaves every cell counted. Otherwise the share is turned into a byte, so 0.5
    // becomes 128.
    if (const ScratchSurface* surface = Surface.Get(); surface && CoverCutOff > 0)
        m_mask.SetCover(surface->CoverAlpha(w, h),
                        static_cast<std::uint8_t>(std::lround(std::clamp(CoverCutOff, 0.0f, 1.0f) * 255)));
    // The old stroke ends here, so the next sample stamps afresh instead of drawing a line from
    // before the reset.
    for (Slot& s : m_slots)
        s.isDrawing = false;
}

void ScratchCard::Reset()
{
    MeasureSurface();
    CreateMask();
    // The mask is covered already; the clear waits for the next Step or sample, unless an instant
    // fill or clear cancels it.
    m_clearPending = true;
}

void ScratchCard::ApplyPendingClear()
{
    if (!m_clearPending) return;
    m_mask.Fill(false);
    m_clearPending = false;
}

void ScratchCard::FillInstantly()
{
    // A waiting clear is dropped first, or the next Step would cover the card again.
    m_clearPending = false;
    m_mask.Fill(true);
}

void ScratchCard::ClearInstantly()
{
    m_clearPending = false;
    m_mask.Fill(false);
}

// True from a stroke's first sample, not from BeginStroke, until the stroke ends.
bool ScratchCard::IsScratching() const
{
    return std::any_of(m_slots.begin(), m_slots.end(), [](const Slot& s) { return s.isDrawing; });
}

// Only forgets the slot's former stroke: the slot counts as drawing once AddSample has put down
// the first stamp. Slots out of range are ignored.
void ScratchCard::BeginStroke(int slot)
{
    if (slot < 0 || slot >= MaxTouches) return;
    m_slots[slot].isDrawing = false;
}

void ScratchCard::EndStroke(int slot)
{
    if (slot < 0 || slot >= MaxTouches) return;
    m_slots[slot].isDrawing = false;
}

// Half the scaled brush, in mask cells: a size of 40 at scale 1 and quality 4 gives a radius of 5.
// It is worked out for each stamp, so a changed scale applies from the next one.
engine::Vector2 ScratchCard::BrushRadius() const
{
    const float q = static_cast<float>(Quality());
    return {BrushSize.x * BrushScale.x * 0.5f / q, BrushSize.y * BrushScale.y * 0.5f / q};
}

void ScratchCard::AddSample(int slot, engine::Vector2 sample)
{
    if (slot < 0 || slot >= MaxTouches) return;
    if (!m_started) Start();
    // A clear asked for earlier goes first, so that it never wipes what is rubbed after it.
    ApplyPendingClear();
    Slot& s = m_slots[slot];
    if (!s.isDrawing)
    {
        s.isDrawing = true;
        s.last = sample;
        StampPoint(sample);
        return;
    }
    // Each finger's way runs from its own last stamp: two fingers never join, and a fast swipe leaves no
    // gap however far it went in a frame.
    const engine::Vector2 d = sample - s.last;
    // Whole steps of Quality() units: a distance of 10.7 at quality 4 gives 10 / 4 = 2.
    const int count = static_cast<int>(std::sqrt(d.x * d.x + d.y * d.y)) / Quality();
    // `last` stays put, so slow moves add up: two samples of 3 units in one direction at quality 4
    // give 0 steps, then 6 / 4 = 1.
    if (count == 0) return; // closer than a stamp step: the next sample goes on from the same stamp
    const float q = static_cast<float>(Quality());
    m_mask.StampLine({s.last.x / q, s.last.y / q}, {sample.x / q, sample.y / q}, count, BrushRadius(),
                     m_mode);
    // The band was swept right up to the sample, so no remainder has to be carried over.
    s.last = sample;
}

// Maps a screen position linearly between the surface's opposite corners: with corners at 100 and
// 300 and a width of 400, a screen x of 150 gives 100. Nothing is clamped; points off the card
// give values outside it, which Sweep clips.
engine::Vector2 ScratchCard::SurfacePoint(engine::Vector2 screen) const
{
    const ScratchSurface* surface = Surface.Get();
    const engine::ui::RectTransform* rect = surface ? surface->GetRectTransform() : nullptr;
    if (!rect) return {};
    const auto c = rect->GetWorldCorners();
    const float w = c[2].x - c[0].x, h = c[2].y - c[0].y;
    // A surface squeezed flat would divide by zero; it yields the origin instead.
    if (w == 0 || h == 0) return {};
    return {m_surfacePixelSize.x * (screen.x - c[0].x) / w, m_surfacePixelSize.y * (screen.y - c[0].y) / h};
}

void ScratchCard::ReadInput()
{
    if (!m_operation) return;
    // The mouse is read only when no finger is down and keeps slot 0 for itself.
    if (engine::Input::TouchCount() == 0)
    {
        // On the frame of the press the stroke is begun and, further down, gets its first stamp.
        // On the frame of the release no sample is added.
        if (engine::Input::GetMouseButtonDown(0)) BeginStroke(0);
        if (engine::Input::GetMouseButtonUp(0))
            EndStroke(0);
        else if (engine::Input::GetMouseButton(0))
        {
            const engine::Vector3 m = engine::Input::MousePosition();
            AddSample(0, SurfacePoint({m.x, m.y}));
        }
        return;
    }
    for (const engine::Touch& t : engine::Input::Touches())
    {
        // Moved up by one to leave slot 0 to the mouse: finger 0 uses slot 1.
        const int slot = t.fingerId + 1;
        if (slot >= MaxTouches) continue; // finger ids past the slots are left out
        switch (t.phase)
        {
        case engine::TouchPhase::Began:
            // Nothing is stamped yet; the first Moved or Stationary phase does that.
            BeginStroke(slot);
            break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            AddSample(slot, SurfacePoint(t.position));
            break;
        default:
            EndStroke(slot);
            break;
        }
    }
}

void ScratchCard::Update()
{
    Step(engine::Time::FrameCount());
}

void ScratchCard::Step(std::uint64_t frame)
{
    // A second call with the same frame number does nothing, so input isn't sampled twice in a
    // frame.
    if (frame == m_lastFrame) return;
    if (!m_started) Start();
    // Before the input, so that this frame's strokes land on the cleared mask.
    ApplyPendingClear();
    ReadInput();
    m_lastFrame = frame;
}

// Turns surface units into mask cells, as AddSample does for its lines.
void ScratchCard::StampPoint(engine::Vector2 centre)
{
    const float q = static_cast<float>(Quality());
    m_mask.Stamp({centre.x / q, centre.y / q}, BrushRadius(), m_mode);
}

// ---- The measurement

void EraseProgress::Update()
{
    const ScratchCard* card = Card.Get();
    if (!card) return;
    // Turning from rubbing away to restoring, or back, opens a new round that can finish again.
    if (card->Mode() != m_mode)
    {
        m_mode = card->Mode();
        m_finished = false;
    }
    // Progress follows strokes alone: filling or clearing the card at once is reported when
    // someone next scratches.
    if (card->IsScratching() && !m_finished) UpdateProgress();
}

void EraseProgress::UpdateProgress()
{
    const ScratchCard* card = Card.Get();
    if (!card || m_finished) return;
    m_progress = card->Mask().Share();
    // The list itself is walked, so a progress handler must not add or remove entries in it.
    for (const ProgressHandler& h : OnProgress)
        if (h) h(m_progress);
    // A covering that hides nothing is done whichever way it is rubbed.
    const bool done =
        card->Mask().CountedCells() == 0 ||
        (m_mode == ScratchMode::Erase ? m_progress >= CompleteShare : m_progress <= 1 - CompleteShare);
    if (!done) return;
    // Set before the handlers run, so one that calls UpdateProgress again returns early.
    m_finished = true;
    // A copy, so that a handler may change OnFinished while the calls are going on.
    const std::vector<ProgressHandler> finished = OnFinished;
    for (const ProgressHandler& h : finished)
        if (h) h(m_progress);
}

// ---- The set-up

void ScratchCardManager::Awake()
{
    SetUp();
}

// Joins card, progress and surface. The card reads its surface, cover and cut-off when it makes
// the mask, so this has to run before the card starts, or be followed by a reset; brush scale and
// mode apply to the next stroke.
void ScratchCardManager::SetUp()
{
    ScratchCard* card = Card.Get();
    if (!card) return;
    card->BrushScale = EraseTextureScale;
    card->SetMode(Mode);
    card->CoverCutOff = ScratchSurfaceSpriteHasAlpha ? MaskProgressCutOffValue : 0.0f;
    if (EraseProgress* progress = Progress.Get()) progress->Card = card;
    // The order must match the values of RenderType, which is used as the index.
    const engine::Ref<engine::GameObject> kinds[] = {MeshCard, SpriteCard, ImageCard};
    engine::GameObject* chosen = kinds[static_cast<int>(RenderType)].Get();
    for (const auto& kind : kinds)
        if (engine::GameObject* object = kind.Get()) object->SetActive(object == chosen);
    ScratchSurface* surface = chosen ? chosen->GetComponent<ScratchSurface>() : nullptr;
    // Assigned even when null, so the card doesn't keep the surface of a kind that is now switched
    // off.
    card->Surface = surface;
    if (!surface) return;
    surface->card = card;
    surface->cover = ScratchSurfacePicture;
}

void ScratchCardManager::ResetScratchCard()
{
    if (ScratchCard* card = Card.Get()) card->Reset();
}

// ---- The guide hand and the prize cell

void ScratchGuideHand::Awake()
{
    // An image set beforehand is kept; otherwise the graphic on the hand's own object is used.
    if (!handImage) handImage = GetComponent<engine::ui::Graphic>();
}

void ScratchGuideHand::Show(const engine::Transform& start)
{
    // The former sequence is stopped first, or two of them would move the same hand.
    m_sequence.Kill(false);
    m_sequence = {};
    engine::Transform& hand = GetTransform();
    hand.SetPosition(start.GetPosition());
    std::vector<engine::Vector3> way;
    // Positions are copied now, so points that move later aren't followed until the next Show.
    // Empty references are left out.
    for (const auto& point : paths)
        if (const engine::Transform* p = point.Get()) way.push_back(p->GetPosition());
    GetGameObject().SetActive(true);
    engine::ui::Graphic* image = handImage.Get();
    // Transparent at first, so the fade to 1 brings the hand in.
    if (image) image->color = engine::Color(1, 1, 1, 0);
    m_sequence = engine::Tweens::Sequence();
    if (image) m_sequence.Append(engine::DOFade(*image, 1, FadeSeconds));
    m_sequence.Append(
        engine::DOPath(hand, way, WalkSeconds, engine::PathType::Linear).SetEase(engine::Ease::Linear));
    // Opaque already: the hand rests at the end of its walk before it starts again.
    if (image)
        m_sequence.Append(engine::DOFade(*image, 1, FadeSeconds));
    else
        m_sequence.AppendInterval(FadeSeconds);
    m_sequence.SetLoops(-1, engine::LoopType::Restart).SetTarget(hand);
    m_isShowing = true;
}

void ScratchGuideHand::Hide()
{
    // Without a Show before it, this leaves the object's active state alone.
    if (!m_isShowing) return;
    m_isShowing = false;
    m_sequence.Kill(false);
    m_sequence = {};
    GetGameObject().SetActive(false);
}

void ScratchGuideHand::OnDestroy()
{
    // The sequence loops without end, so it has to be stopped before the hand it moves is gone.
    m_sequence.Kill(false);
}

void ScratchCell::SetInfo(engine::SpritePtr picture, bool isSelected)
{
    if (engine::ui::Image* i = icon.Get()) i->sprite = std::move(picture);
    Selected = isSelected;
    // The mark stays hidden even on a selected cell until FadeOut shows it.
    if (engine::ui::Graphic* s = selected.Get()) s->GetGameObject().SetActive(false);
}

// Despite its name it fades the mark in, to an alpha of 1, and switches its object on only if
// SetInfo gave the cell as selected.
void ScratchCell::FadeOut()
{
    engine::ui::Graphic* s = selected.Get();
    if (!s) return;
    s->GetGameObject().SetActive(Selected);
    engine::DOFade(*s, 1, FadeSeconds).SetUpdate(true).SetTarget(*s);
}

} // namespace Quindle
