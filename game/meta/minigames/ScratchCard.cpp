// The scratch card: the mask, the strokes and their stamps, the surface's picture and the measurement.
#include "game/meta/minigames/ScratchCard.h"

#include <algorithm>
#include <cmath>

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
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    m_cells.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), 0);
    m_scratched = 0;
    ++m_version;
}

bool ScratchMask::Scratched(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return false;
    return m_cells[static_cast<std::size_t>(y) * m_width + x] != 0;
}

void ScratchMask::Fill(bool scratched)
{
    std::fill(m_cells.begin(), m_cells.end(), scratched ? 1 : 0);
    m_scratched = scratched ? static_cast<std::int64_t>(m_cells.size()) : 0;
    ++m_version;
}

void ScratchMask::Stamp(engine::Vector2 centre, engine::Vector2 radius, ScratchMode mode)
{
    ++m_stamps;
    Sweep(centre, centre, radius, mode);
}

void ScratchMask::StampLine(engine::Vector2 from, engine::Vector2 to, int count, engine::Vector2 radius,
                            ScratchMode mode)
{
    if (count <= 0) return;
    m_stamps += count;
    const engine::Vector2 last =
        from + (to - from) * (static_cast<float>(count - 1) / static_cast<float>(count));
    Sweep(from, last, radius, mode);
}

void ScratchMask::Sweep(engine::Vector2 a, engine::Vector2 b, engine::Vector2 radius, ScratchMode mode)
{
    if (m_cells.empty() || radius.x <= 0 || radius.y <= 0) return;
    const std::uint8_t value = mode == ScratchMode::Erase ? 1 : 0;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - radius.x)));
    const int x1 = std::min(m_width - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + radius.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - radius.y)));
    const int y1 = std::min(m_height - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + radius.y)));
    // In brush units (the brush a unit circle), the cells within 1 of the segment.
    const float ax = a.x / radius.x, ay = a.y / radius.y;
    const float dx = b.x / radius.x - ax, dy = b.y / radius.y - ay;
    const float length2 = dx * dx + dy * dy;
    bool changed = false;
    for (int y = y0; y <= y1; ++y)
    {
        const float py = (static_cast<float>(y) + 0.5f) / radius.y - ay;
        std::uint8_t* row = &m_cells[static_cast<std::size_t>(y) * m_width];
        for (int x = x0; x <= x1; ++x)
        {
            if (row[x] == value) continue;
            const float px = (static_cast<float>(x) + 0.5f) / radius.x - ax;
            const float t = length2 > 0 ? std::clamp((px * dx + py * dy) / length2, 0.0f, 1.0f) : 0.0f;
            const float ex = px - t * dx, ey = py - t * dy;
            if (ex * ex + ey * ey > 1) continue;
            m_scratched += value ? 1 : -1;
            row[x] = value;
            changed = true;
        }
    }
    if (changed) ++m_version;
}

float ScratchMask::Share() const
{
    return m_cells.empty() ? 0.0f : static_cast<float>(m_scratched) / static_cast<float>(m_cells.size());
}

// ---- The surface

void ScratchSurface::PopulateMesh(engine::ui::VertexHelper& mesh) const
{
    mesh.Clear();
    const engine::ui::RectTransform* rt = GetRectTransform();
    if (!rt) return;
    mesh.AddQuad(rt->GetRect(), color, {0, 0, 1, 1});
}

void ScratchSurface::Draw(engine::render::RenderBackend& backend, const engine::ui::DrawContext& context)
{
    const ScratchCard* c = card.Get();
    const ScratchMask* mask = c ? &c->Mask() : nullptr;
    const std::uint64_t version = mask ? mask->Version() : 0;
    if (mask && mask->Width() > 0 &&
        (!m_texture || m_textureOwner != &backend || !m_texture->IsValid() || version != m_drawnVersion))
    {
        const int w = mask->Width(), h = mask->Height();
        engine::render::Image picture(w, h);
        for (int y = 0; y < h; ++y)
        {
            // Rows of the picture run top to bottom; the mask's from the bottom.
            const float t = h > 1 ? static_cast<float>(y) / static_cast<float>(h - 1) : 0.0f;
            const engine::Color row = engine::Color::Lerp(coverBottom, coverTop, t);
            for (int x = 0; x < w; ++x)
            {
                if (mask->Scratched(x, y)) continue;
                // A fine diagonal grain, so that the covering reads as foil.
                const float grain = ((x + y) / 3) % 2 == 0 ? 1.0f : 0.93f;
                picture.Set(x, h - 1 - y,
                            {static_cast<std::uint8_t>(row.r * grain * 255),
                             static_cast<std::uint8_t>(row.g * grain * 255),
                             static_cast<std::uint8_t>(row.b * grain * 255), 255});
            }
        }
        if (m_texture && m_textureOwner == &backend && m_texture->IsValid() && m_texture->Width() == w &&
            m_texture->Height() == h)
            backend.UpdateTexture(*m_texture, picture.Pixels());
        else
        {
            if (m_texture && m_textureOwner == &backend) backend.DestroyTexture(*m_texture);
            m_texture =
                backend.CreateTexture(picture, {engine::render::TextureFilter::Nearest}, "ScratchCard");
        }
        m_textureOwner = &backend;
        m_drawnVersion = version;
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
    if (m_started) return;
    m_started = true;
    MeasureSurface();
    m_mask.Create(static_cast<int>(m_surfacePixelSize.x) / Quality(),
                  static_cast<int>(m_surfacePixelSize.y) / Quality());
}

void ScratchCard::MeasureSurface()
{
    const ScratchSurface* surface = Surface.Get();
    const engine::ui::RectTransform* rect = surface ? surface->GetRectTransform() : nullptr;
    if (!rect)
    {
        engine::Log::Error("Can't find Renderer or RectTransform Component!");
        m_surfacePixelSize = {};
        return;
    }
    const engine::Rect r = rect->GetRect();
    m_surfacePixelSize = {r.width, r.height};
}

void ScratchCard::Reset()
{
    MeasureSurface();
    m_mask.Create(static_cast<int>(m_surfacePixelSize.x) / Quality(),
                  static_cast<int>(m_surfacePixelSize.y) / Quality());
    m_clearPending = true;
}

void ScratchCard::FillInstantly()
{
    m_mask.Fill(true);
}

void ScratchCard::ClearInstantly()
{
    m_mask.Fill(false);
}

bool ScratchCard::IsScratching() const
{
    return std::any_of(m_slots.begin(), m_slots.end(), [](const Slot& s) { return s.isDrawing; });
}

void ScratchCard::BeginStroke(int slot)
{
    if (slot < 0 || slot >= MaxTouches) return;
    m_slots[slot].isDrawing = false;
    m_slots[slot].takeNewStart = true;
}

void ScratchCard::EndStroke(int slot)
{
    if (slot < 0 || slot >= MaxTouches) return;
    m_slots[slot].isDrawing = false;
}

void ScratchCard::AddSample(int slot, engine::Vector2 sample)
{
    if (slot < 0 || slot >= MaxTouches) return;
    Slot& s = m_slots[slot];
    // Each stroke keeps its own newest point: two fingers never stamp at each other's.
    s.last = sample;
    if (s.takeNewStart)
    {
        s.strokeEnd = s.strokeStart;
        s.strokeStart = sample;
    }
    else
        s.strokeEnd = sample;
    s.takeNewStart = !s.takeNewStart;
    if (!s.isDrawing)
    {
        s.strokeEnd = s.strokeStart;
        s.isDrawing = true;
    }
}

engine::Vector2 ScratchCard::SurfacePoint(engine::Vector2 screen) const
{
    const ScratchSurface* surface = Surface.Get();
    const engine::ui::RectTransform* rect = surface ? surface->GetRectTransform() : nullptr;
    if (!rect) return {};
    const auto c = rect->GetWorldCorners();
    const float w = c[2].x - c[0].x, h = c[2].y - c[0].y;
    if (w == 0 || h == 0) return {};
    return {m_surfacePixelSize.x * (screen.x - c[0].x) / w, m_surfacePixelSize.y * (screen.y - c[0].y) / h};
}

void ScratchCard::ReadInput()
{
    if (!m_operation) return;
    if (engine::Input::TouchCount() == 0)
    {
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
        const int slot = t.fingerId + 1;
        if (slot >= MaxTouches) continue; // finger ids past the slots are left out
        switch (t.phase)
        {
        case engine::TouchPhase::Began:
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
    if (frame == m_lastFrame) return;
    if (!m_started) Start();
    ReadInput();
    if (m_clearPending)
    {
        m_mask.Fill(false);
        m_clearPending = false;
    }
    for (const Slot& s : m_slots)
    {
        if (!s.isDrawing) continue;
        const engine::Vector2 d = s.strokeEnd - s.strokeStart;
        if (d.x * d.x + d.y * d.y < 1e-10f)
            StampPoint(s.last);
        else
            StampLine(s);
    }
    m_lastFrame = frame;
}

void ScratchCard::StampPoint(engine::Vector2 centre)
{
    const float q = static_cast<float>(Quality());
    const engine::Vector2 radius{BrushSize.x * BrushScale.x * 0.5f / q,
                                 BrushSize.y * BrushScale.y * 0.5f / q};
    m_mask.Stamp({centre.x / q, centre.y / q}, radius, m_mode);
}

void ScratchCard::StampLine(const Slot& slot)
{
    const engine::Vector2 d = slot.strokeEnd - slot.strokeStart;
    const int count = static_cast<int>(std::sqrt(d.x * d.x + d.y * d.y)) / Quality();
    const float q = static_cast<float>(Quality());
    const engine::Vector2 radius{BrushSize.x * BrushScale.x * 0.5f / q,
                                 BrushSize.y * BrushScale.y * 0.5f / q};
    m_mask.StampLine({slot.strokeStart.x / q, slot.strokeStart.y / q},
                     {slot.strokeEnd.x / q, slot.strokeEnd.y / q}, count, radius, m_mode);
}

// ---- The measurement

void EraseProgress::Update()
{
    const ScratchCard* card = Card.Get();
    if (!card) return;
    if (card->Mode() != m_mode)
    {
        m_mode = card->Mode();
        m_finished = false;
    }
    if (card->IsScratching() && !m_finished) UpdateProgress();
}

void EraseProgress::UpdateProgress()
{
    const ScratchCard* card = Card.Get();
    if (!card || m_finished) return;
    m_progress = card->Mask().Share();
    for (const ProgressHandler& h : OnProgress)
        if (h) h(m_progress);
    const bool done =
        m_mode == ScratchMode::Erase ? m_progress >= CompleteShare : m_progress <= 1 - CompleteShare;
    if (!done) return;
    m_finished = true;
    const std::vector<ProgressHandler> finished = OnFinished;
    for (const ProgressHandler& h : finished)
        if (h) h(m_progress);
}

// ---- The set-up

void ScratchCardManager::Awake()
{
    SetUp();
}

void ScratchCardManager::SetUp()
{
    ScratchCard* card = Card.Get();
    if (!card) return;
    card->BrushScale = EraseTextureScale;
    card->SetMode(Mode);
    if (EraseProgress* progress = Progress.Get()) progress->Card = card;
    const engine::Ref<engine::GameObject> kinds[] = {MeshCard, SpriteCard, ImageCard};
    engine::GameObject* chosen = kinds[static_cast<int>(RenderType)].Get();
    for (const auto& kind : kinds)
        if (engine::GameObject* object = kind.Get()) object->SetActive(object == chosen);
    ScratchSurface* surface = chosen ? chosen->GetComponent<ScratchSurface>() : nullptr;
    card->Surface = surface;
    if (surface) surface->card = card;
}

void ScratchCardManager::ResetScratchCard()
{
    if (ScratchCard* card = Card.Get()) card->Reset();
}

// ---- The guide hand and the prize cell

void ScratchGuideHand::Awake()
{
    if (!handImage) handImage = GetComponent<engine::ui::Graphic>();
}

void ScratchGuideHand::Show(const engine::Transform& start)
{
    m_sequence.Kill(false);
    m_sequence = {};
    engine::Transform& hand = GetTransform();
    hand.SetPosition(start.GetPosition());
    std::vector<engine::Vector3> way;
    for (const auto& point : paths)
        if (const engine::Transform* p = point.Get()) way.push_back(p->GetPosition());
    GetGameObject().SetActive(true);
    engine::ui::Graphic* image = handImage.Get();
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
    if (!m_isShowing) return;
    m_isShowing = false;
    m_sequence.Kill(false);
    m_sequence = {};
    GetGameObject().SetActive(false);
}

void ScratchGuideHand::OnDestroy()
{
    m_sequence.Kill(false);
}

void ScratchCell::SetInfo(engine::SpritePtr picture, bool isSelected)
{
    if (engine::ui::Image* i = icon.Get()) i->sprite = std::move(picture);
    Selected = isSelected;
    if (engine::ui::Graphic* s = selected.Get()) s->GetGameObject().SetActive(false);
}

void ScratchCell::FadeOut()
{
    engine::ui::Graphic* s = selected.Get();
    if (!s) return;
    s->GetGameObject().SetActive(Selected);
    engine::DOFade(*s, 1, FadeSeconds).SetUpdate(true).SetTarget(*s);
}

} // namespace Quindle
