// The board's look: cells laid out when a board is built, the camera fitted, effects from the scene's hooks.
#include "game/match3/scene/CandyBoardView.h"

#include "game/match3/scene/LevelScreenLayout.h"
#include "game/ui/BannerClearance.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/scene/CandyBoardEffects.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/match3/scene/CandySpriteLibrary.h"
#include "game/match3/scene/LevelScreenLayout.h"
#include "game/match3/scene/OutlineTile.h"
#include "game/ui/BannerClearance.h"

namespace Pombrel::Game::Scenes
{

namespace
{
// Sorting: backdrop, frame and cells on layer 0; pieces on layer 1; effects on layer 2.
constexpr int BoardLayer = 0;
constexpr int EffectLayer = 2;

// Null when no sprite library is current. Callers store the result as it comes, so code that needs
// a picture's size has to test the sprite first, as Line and Hint do.
engine::SpritePtr SpriteOf(const char* name)
{
    CandySpriteLibrary* lib = CandySpriteLibrary::Current();
    return lib ? lib->Get(name) : nullptr;
}

// An effect sprite swells to `scale` as it fades out, then hides until it is taken again.
void SwellAndFade(engine::SpriteRenderer& effect, float scale, float seconds)
{
    // The tween callbacks run on later frames, when the renderer may already be destroyed, so they
    // hold a Ref and test it instead of capturing the reference itself.
    engine::Ref<engine::SpriteRenderer> effectRef(&effect);
    engine::DOScale(effect.GetTransform(), scale, seconds).SetEase(engine::Ease::OutQuad);
    engine::Tweens::Float(1, 0, seconds,
                          [effectRef](float a)
                          {
                              if (effectRef) effectRef->color.a = a;
                          })
        .SetTarget(effect)
        .OnComplete(
            [effectRef]
            {
                // Take reuses objects that are inactive, so switching this one off is also what
                // hands it back to the pool.
                if (effectRef) effectRef->GetGameObject().SetActive(false);
            });
}
} // namespace

// The argument is the candy colour's enum value cast to int, as Pop passes it. Values outside 0 to
// 5 give white, which leaves a sprite's own colours unchanged.
engine::Color CandyBoardView::CandyTint(int candyColor)
{
    switch (candyColor)
    {
    case 0:
        return engine::Color::FromBytes(80, 150, 255);
    case 1:
        return engine::Color::FromBytes(90, 220, 110);
    case 2:
        return engine::Color::FromBytes(255, 160, 60);
    case 3:
        return engine::Color::FromBytes(190, 110, 255);
    case 4:
        return engine::Color::FromBytes(255, 80, 100);
    case 5:
        return engine::Color::FromBytes(255, 225, 70);
    default:
        return engine::Color::white();
    }
}

// The orthographic size is half the view's height in world units, so both needs are turned into
// that unit and the larger wins. For a 9 by 9 board at pitch 1.28, aspect 0.5625, side 0 and bars
// of 0.15 each, the width asks for 12.288 / 1.125 = 10.92 and the height for 12.032 / 1.4 = 8.59,
// so 10.92 is returned.
float CandyBoardView::FitSize(int boardWidth, int boardHeight, float pitch, float aspect,
                              const LevelScreenLayout& layout)
{
    // Wide enough for the board and a margin on both sides between the columns; tall enough for it between
    // the bars.
    const float wide = std::max(0.1f, 1.0f - 2 * layout.side);
    // The added 0.6 of a pitch is the margin of both sides together, 0.3 each. The floor of 0.1 on
    // the usable share keeps the divisor above zero when the columns take nearly the whole width.
    const float byWidth = (static_cast<float>(boardWidth) * pitch + pitch * 0.6f) / (2.0f * aspect * wide);
    const float usable = std::max(0.1f, 1.0f - layout.top - layout.bottom);
    const float byHeight = (static_cast<float>(boardHeight) * pitch + pitch * 0.4f) / (2.0f * usable);
    return std::max(byWidth, byHeight);
}

// The view runs from -size to size, and top and bottom are shares of its full height. With size
// 10, top 0.2 and bottom 0.1 the free band runs from 6 down to -8, and its middle is -1, which is
// 10 * (0.1 - 0.2).
float CandyBoardView::BoardCentreY(float size, const LevelScreenLayout& layout)
{
    // Midway between the bar's lower edge and the booster row's upper one; the camera stays at the origin.
    return size * (layout.bottom - layout.top);
}

// Builds the backdrop and the hidden selection ring, then fills the scene's listener slots. The
// board picture, outlines, portals and hint line are made later, when a board first needs them.
void CandyBoardView::Attach(CandyGameScene& scene, engine::Camera& camera)
{
    m_scene = &scene;
    m_camera = &camera;
    camera.backgroundColor = engine::Color::FromBytes(28, 22, 48);
    // A level's pictures are its board's pieces and its screens: eight frames' pixels hold them all, and
    // the rest of a long session's levels need none of them.
    if (CandySpriteLibrary* library = CandySpriteLibrary::Current())
    {
        m_renderer = &library->Renderer();
        m_renderer->SetPictureBudgetFrames(LevelPictureFrames);
    }

    engine::GameObject* backdrop = engine::GameObject::Create("Backdrop", &GetTransform());
    auto& back = backdrop->AddComponent<engine::SpriteRenderer>();
    back.sprite = SpriteOf(CandySpriteLibrary::Backdrop);
    // The backdrop's texture doubles as the sign that the renderer is still there. Without a
    // backdrop sprite the token stays null, and OnDestroy then leaves the renderer alone.
    if (back.sprite) m_rendererToken = back.sprite->texture;
    back.sortingLayer = BoardLayer;
    // Within the board layer the backdrop lies lowest: the board picture has order -1 and the
    // outline pieces order 5.
    back.sortingOrder = -10;
    m_backdrop = &back;

    engine::GameObject* selection = engine::GameObject::Create("SelectedTileFx", &GetTransform());
    auto& ring = selection->AddComponent<engine::SpriteRenderer>();
    ring.sprite = SpriteOf(CandySpriteLibrary::Selection);
    ring.sortingLayer = EffectLayer;
    selection->SetActive(false);
    m_selection = selection;
    // Input gets the ring's transform directly, so the view creates the ring but does not move or
    // show it afterwards.
    scene.input.selectedTileFx = &selection->GetTransform();

    GetGameObject().AddComponent<CandyBoardEffects>().Attach(scene);

    // The listeners are stored in the scene and can be called after this view is destroyed, so
    // they capture a Ref and do nothing once it is empty.
    engine::Ref<CandyBoardView> self(this);
    // The scene calls this after the level is read and before the board is built, so FitCamera has
    // set the board's centre by the time the cells are laid out.
    scene.listeners.onLevelLoaded = [self]
    {
        if (self) self->FitCamera();
    };
    scene.listeners.onBoardBuilt = [self]
    {
        if (self) self->OnBoardBuilt();
    };
    scene.listeners.onTileExploded = [self](const Common::Tile& t)
    {
        if (self) self->Pop(t);
    };
    scene.listeners.onLineEffect = [self](int x, int y, bool vertical)
    {
        if (self) self->Line(x, y, vertical);
    };
    scene.listeners.onHintChanged = [self](bool shown)
    {
        if (self) self->Hint(shown);
    };
    scene.listeners.onTileLanded = [self](const Common::Tile& t)
    {
        if (self) self->Landed(t);
    };
}

void CandyBoardView::OnDestroy()
{
    // The renderer may have gone before the level (a test's, a closed window's): its textures tell.
    const engine::render::TexturePtr token = m_rendererToken;
    // m_renderer is a plain pointer that does not notice when the renderer goes away. The token is
    // therefore checked for null and validity before anything is called on the renderer.
    if (!m_renderer || !token || !token->IsValid() || !token->BelongsTo(*m_renderer)) return;
    // The current library may by now draw with another renderer. Its pixels are let go of only
    // when it still uses the one this level set a budget on.
    if (CandySpriteLibrary* library = CandySpriteLibrary::Current();
        library && &library->Renderer() == m_renderer)
        library->LetGoOfPixels();
    m_renderer->LetGoOfKeptPictures();
    m_renderer->SetPictureBudgetFrames(0);
}

// Needs a loaded level but no built board, since it works from the level's width and height and
// the tile pitch. It sizes the camera, places the centre the board is built around and stretches
// the backdrop to the new view.
void CandyBoardView::FitCamera()
{
    CandyGameScene* scene = m_scene.Get();
    engine::Camera* camera = m_camera.Get();
    if (!scene || !camera || !scene->board.level) return;
    // The floor of 1 pixel keeps both w / h and the layout away from a zero size, which a closed
    // or minimised window can report.
    const float w = static_cast<float>(std::max(1, engine::Screen::Width()));
    const float h = static_cast<float>(std::max(1, engine::Screen::Height()));
    const float pitch = scene->board.tileW + scene->board.horizontalSpacing;
    const LevelScreenLayout layout = LevelScreenLayout::For({w, h}, Quindle::BannerClearance::Pixels());
    camera->orthographicSize =
        FitSize(scene->board.level->width, scene->board.level->height, pitch, w / h, layout);
    // The centre object is made once and moved on later levels. The board holds it through
    // boardCenter, so its position has to be right before the cells are placed.
    if (!m_centre) m_centre = &engine::GameObject::Create("BoardCenter", &GetTransform())->GetTransform();
    m_centre->SetPosition({0, BoardCentreY(camera->orthographicSize, layout), 0});
    scene->board.boardCenter = m_centre;
    if (engine::SpriteRenderer* back = m_backdrop.Get(); back && back->sprite)
    {
        // The backdrop fills the whole view, whatever its size.
        const engine::Vector2 size = back->sprite->WorldSize();
        // The view is exactly 2 sizes high, and 2.2 makes the backdrop a tenth larger so that no
        // edge shows. At size 10 it becomes 22 units high, and on a 0.5 aspect 11 units wide.
        const float viewH = camera->orthographicSize * 2.2f;
        const float viewW = viewH * w / h;
        back->GetTransform().SetLocalScale({viewW / size.x, viewH / size.y, 1});
    }
}

// Hands out the first inactive object of the pool or adds a new one. The object counts as taken
// until somebody deactivates it, so each effect must switch its object off at the end or the pool
// keeps growing.
engine::SpriteRenderer& CandyBoardView::Take(std::vector<engine::Ref<engine::SpriteRenderer>>& pool,
                                             int layer, int order)
{
    for (const auto& ref : pool)
        if (engine::SpriteRenderer* r = ref.Get(); r && !r->GetGameObject().ActiveSelf())
        {
            r->GetGameObject().SetActive(true);
            r->sortingLayer = layer;
            r->sortingOrder = order;
            r->color = engine::Color::white();
            // Colour and scale are restored because the last effect left them faded and swollen.
            // Sprite, position and rotation are not touched: the caller sets the first two, and
            // whoever turns an object must turn it back.
            r->GetTransform().SetLocalScale(engine::Vector3::one());
            return *r;
        }
    engine::GameObject* obj = engine::GameObject::Create("Effect", &GetTransform());
    auto& r = obj->AddComponent<engine::SpriteRenderer>();
    r.sortingLayer = layer;
    r.sortingOrder = order;
    pool.emplace_back(&r);
    return r;
}

// Runs after the scene has built its tiles, as it asks the board for cell positions. The objects
// are kept between levels, so anything belonging to the previous board is replaced or hidden here.
void CandyBoardView::OnBoardBuilt()
{
    CandyGameScene* scene = m_scene.Get();
    CandySpriteLibrary* lib = CandySpriteLibrary::Current();
    if (!scene || !scene->board.level || !lib) return;
    const int width = scene->board.level->width, height = scene->board.level->height;
    // One flag per cell in row order, x + y * width. PlaceOutline reads it with the same formula.
    // A missing cell and an empty block both count as not playable.
    std::vector<bool> playable(static_cast<std::size_t>(width * height));
    for (int i = 0; i < width * height; ++i)
    {
        const auto* cell = scene->board.level->Cell(i);
        playable[static_cast<std::size_t>(i)] = cell && !CandyBoard::IsEmptyBlock(cell);
    }
    // One picture for the whole board: a single quad is far cheaper to draw than a quad a cell.
    constexpr int cellPixels = 72;
    const float pitch = scene->board.tileW + scene->board.horizontalSpacing;
    if (!m_board)
    {
        engine::GameObject* obj = engine::GameObject::Create("BoardBackground", &GetTransform());
        auto& r = obj->AddComponent<engine::SpriteRenderer>();
        r.sortingLayer = BoardLayer;
        r.sortingOrder = -1;
        m_board = &r;
    }
    // Pixels per unit are chosen so that a cell of the picture covers exactly one pitch: at pitch
    // 1.28 that is 72 / 1.28 = 56.25, and 72 / 56.25 gives 1.28 back.
    m_board->sprite =
        lib->BoardSprite(width, height, playable, cellPixels, static_cast<float>(cellPixels) / pitch);
    // The picture's centre is the board's centre.
    const engine::Vector2 first = scene->board.CellWorldPosition(0, 0);
    const engine::Vector2 last = scene->board.CellWorldPosition(width - 1, height - 1);
    m_board->GetTransform().SetPosition({(first.x + last.x) * 0.5f, (first.y + last.y) * 0.5f, 0});
    PlaceOutline(playable, width, height);
    // These refs point to the tiles of the previous hint. Dropping them stops LateUpdate from
    // scaling pieces that may have been put to another use on the new board.
    m_hinted.clear();
    if (m_hintLine) m_hintLine->GetGameObject().SetActive(false);
    PlacePortals();
}

// The flags must match width and height, and the level must be loaded; OnBoardBuilt sees to both
// before it calls.
void CandyBoardView::PlaceOutline(const std::vector<bool>& playable, int width, int height)
{
    CandyGameScene* scene = m_scene.Get();
    if (!scene) return;
    // Everything is hidden first and only the pieces needed are shown again. A smaller board after
    // a larger one would otherwise keep the spare pieces of the old outline.
    for (const auto& ref : m_outlines)
        if (ref) ref->GetGameObject().SetActive(false);
    // Cells beyond the board count as empty, so border cells get their edges without special
    // cases. The range tests come first, which keeps the index within the vector.
    const auto empty = [&](int x, int y) {
        return x < 0 || y < 0 || x >= width || y >= height ||
               !playable[static_cast<std::size_t>(x + y * width)];
    };
    // The pieces are made for cells 1.28 apart; another pitch scales them with it.
    const float pitch = scene->board.tileW + scene->board.horizontalSpacing;
    const float scale = pitch / 1.28f;
    std::size_t used = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            if (empty(x, y)) continue;
            // A slot can be missing because the list is too short or because its object was
            // destroyed. The first case appends and the second refills the slot, so the index of
            // the other pieces does not shift.
            if (used == m_outlines.size() || !m_outlines[used])
            {
                OutlineTile& made = OutlineTile::Create(GetTransform(), BoardLayer, 5);
                if (used == m_outlines.size())
                    m_outlines.emplace_back(&made);
                else
                    m_outlines[used] = &made;
            }
            OutlineTile& tile = *m_outlines[used++];
            tile.GetGameObject().SetActive(true);
            const engine::Vector2 at = scene->board.CellWorldPosition(x, y);
            tile.GetTransform().SetPosition({at.x, at.y, 0});
            tile.GetTransform().SetLocalScale({scale, scale, 1});
            // Row y - 1 is the one above, so top looks there and bottom looks at y + 1.
            const bool left = empty(x - 1, y), right = empty(x + 1, y), top = empty(x, y - 1),
                       bottom = empty(x, y + 1);
            const auto* cell = scene->board.level->Cell(x + y * width);
            // A diagonal gap is reported only when a side next to that corner is open too. The
            // cell at (0, 0) has left and top open, so its upper left corner is reported; a cell
            // whose sides are both filled there reports none, even with the diagonal empty.
            tile.Show(left, right, top, bottom, (left || top) && empty(x - 1, y - 1),
                      (right || top) && empty(x + 1, y - 1), (left || bottom) && empty(x - 1, y + 1),
                      (right || bottom) && empty(x + 1, y + 1), cell && cell->isCollector);
        }
}

// Old markers are hidden before the level is checked, so they disappear even when there is nothing
// new to show.
void CandyBoardView::PlacePortals()
{
    for (const auto& ref : m_portals)
        if (ref) ref->GetGameObject().SetActive(false);
    CandyGameScene* scene = m_scene.Get();
    if (!scene || !scene->board.level) return;
    // Starting the colour table anew keeps the pairs of an earlier board from influencing the
    // colours on this one.
    m_portalColors.Reset();
    const int width = scene->board.level->width, cells = width * scene->board.level->height;
    const float pitch = scene->board.tileH + scene->board.verticalSpacing;
    std::size_t used = 0;
    // Takes the next marker of the pool, or adds one when all are in use. The index turns into a
    // cell by the board's width: on a board 9 wide, 13 is column 4 in row 1.
    const auto place = [&](const PortalSpriteCache::Portal& portal, int index)
    {
        if (used == m_portals.size())
        {
            engine::GameObject* obj = engine::GameObject::Create("Teleport", &GetTransform());
            auto& r = obj->AddComponent<engine::SpriteRenderer>();
            // Over the pieces, at the edge the pieces pass through.
            r.sortingLayer = 1;
            r.sortingOrder = 16;
            m_portals.emplace_back(&r);
        }
        engine::SpriteRenderer& marker = *m_portals[used++];
        marker.GetGameObject().SetActive(true);
        marker.sprite = SpriteOf(PortalSpriteCache::SpriteName(portal.color, portal.entry).c_str());
        const engine::Vector2 at = scene->board.CellWorldPosition(index % width, index / width);
        // The marker sits on the cell's edge, half a vertical pitch from its middle: below it for
        // an entry, above it for an exit.
        marker.GetTransform().SetPosition({at.x, at.y + (portal.entry ? -0.5f : 0.5f) * pitch, 0});
        marker.GetTransform().SetLocalScale({0.9f, 0.9f, 1});
    };
    for (int i = 0; i < cells; ++i)
    {
        const auto* cell = scene->board.level->Cell(i);
        if (!cell) continue;
        PortalSpriteCache::Portal portal;
        if (m_portalColors.GetPortal(*cell, i, false, portal)) place(portal, i);
        // A cell that is both exit and entry needs two markers. The third argument asks for its
        // second portal, which goes to the opposite edge when the two differ in kind.
        if (cell->teleportType == Common::TeleportType::TeleportFromAndTo &&
            m_portalColors.GetPortal(*cell, i, true, portal))
            place(portal, i);
    }
}

// The pictures are drawn on pooled objects that copy the tile's position and sprite, so the
// animation runs on without the tile.
void CandyBoardView::Pop(const Common::Tile& tile)
{
    const Common::Candy* candy = tile.AsCandy();
    const engine::Vector3 at = tile.GetTransform().GetPosition();
    // Tiles that are not candies have no colour of their own and flash white.
    const engine::Color tint = candy ? CandyTint(static_cast<int>(candy->color)) : engine::Color::white();
    // A flash of the candy's colour, and the candy itself swelling as it fades.
    engine::SpriteRenderer& spark = Take(m_effects, EffectLayer, 0);
    spark.sprite = SpriteOf(CandySpriteLibrary::Spark);
    spark.color = tint;
    spark.GetTransform().SetPosition(at);
    spark.GetTransform().SetLocalScale({0.6f, 0.6f, 1});
    SwellAndFade(spark, 2.2f, 0.3f);

    // A tile without a picture still gets its flash, but has nothing to show as a ghost.
    if (!tile.mainRenderer || !tile.mainRenderer->sprite) return;
    // The flash is still active, so this call cannot return the same object. Order 1 puts the
    // ghost above it.
    engine::SpriteRenderer& ghost = Take(m_effects, EffectLayer, 1);
    ghost.sprite = tile.mainRenderer->sprite;
    ghost.GetTransform().SetPosition(at);
    SwellAndFade(ghost, 1.35f, 0.22f);
}

// Shows a sweep along a row or a column as a glow bar that shoots out to the board's length in
// 0.12 seconds while it fades over 0.4.
void CandyBoardView::Line(int x, int y, bool vertical)
{
    CandyGameScene* scene = m_scene.Get();
    if (!scene || !scene->board.level) return;
    engine::SpriteRenderer& bar = Take(m_effects, EffectLayer, 2);
    bar.sprite = SpriteOf(CandySpriteLibrary::LineGlow);
    // The bar is already taken at this point. It has to be switched off before leaving, or it
    // would stay out of the pool for good.
    if (!bar.sprite)
    {
        bar.GetGameObject().SetActive(false);
        return;
    }
    const engine::Vector2 at = scene->board.CellWorldPosition(x, y);
    const float pitch = scene->board.tileW + scene->board.horizontalSpacing;
    const int cells = vertical ? scene->board.level->height : scene->board.level->width;
    const engine::Vector2 size = bar.sprite->WorldSize();
    bar.GetTransform().SetPosition({vertical ? at.x : 0.0f, vertical ? 0.0f : at.y, 0});
    bar.GetTransform().SetLocalEulerAngles({0, 0, vertical ? 90.0f : 0.0f});
    // A scale, not a distance: 9 cells at pitch 1.28 are 11.52 units, so a sprite 4 units wide
    // needs 2.88. The bar starts at a fifth of that, 0.576.
    const float length = static_cast<float>(cells) * pitch / size.x;
    bar.GetTransform().SetLocalScale({length * 0.2f, pitch * 0.9f / size.y, 1});
    engine::Ref<engine::SpriteRenderer> barRef(&bar);
    // The scaling is along the sprite's local x axis, so the same call stretches a column's bar
    // upwards and downwards once it is turned by 90 degrees.
    engine::DOScaleX(bar.GetTransform(), length, 0.12f).SetEase(engine::Ease::OutQuad);
    engine::Tweens::Float(1, 0, 0.4f,
                          [barRef](float a)
                          {
                              if (barRef) barRef->color.a = a;
                          })
        .SetEase(engine::Ease::InQuad)
        .SetTarget(bar)
        .OnComplete(
            [barRef]
            {
                if (!barRef) return;
                // Take does not reset the rotation, so a column's bar must be turned back here or
                // the next effect to use the object would lie on its side.
                barRef->GetTransform().SetLocalEulerAngles(engine::Vector3::zero());
                barRef->GetGameObject().SetActive(false);
            });
}

// Called with true for a new hint and false when it goes. Both begin by undoing the previous hint,
// so one hint can follow another directly.
void CandyBoardView::Hint(bool shown)
{
    // LateUpdate leaves the pieces at whatever size the breathing had reached. They go back to
    // full size before the list is cleared, because afterwards nothing knows which ones they were.
    for (const auto& ref : m_hinted)
        if (ref && ref->mainTrans) ref->mainTrans->SetLocalScale(engine::Vector3::one());
    m_hinted.clear();
    m_hintClock = 0;
    if (m_hintLine) m_hintLine->GetGameObject().SetActive(false);
    if (!shown || !m_scene) return;
    m_hinted = m_scene->hints.suggestedMatch;
    // The first tile of the suggested match is taken as the one that moves; its step to the
    // partner decides the edge the line lies on.
    const Common::Tile* moving = m_hinted.empty() ? nullptr : m_hinted.front().Get();
    const Common::Tile* partner = m_scene->hints.suggestedPartner.Get();
    HintSide side;
    engine::Vector3 offset;
    float degrees = 0;
    // If either tile is gone or their step does not map to a side, no line is drawn, but the
    // pieces in m_hinted still breathe.
    if (!moving || !partner ||
        !SuggestedMatchLine::SideOf(partner->x - moving->x, partner->y - moving->y, side) ||
        !SuggestedMatchLine::Place(side, offset, degrees))
        return;
    if (!m_hintLine)
    {
        engine::GameObject* obj = engine::GameObject::Create("SuggestedMatchLine", &GetTransform());
        auto& r = obj->AddComponent<engine::SpriteRenderer>();
        // Over the pieces it lies between.
        r.sortingLayer = 1;
        r.sortingOrder = 15;
        r.sprite = SpriteOf(CandySpriteLibrary::HintLine);
        m_hintLine = &r;
    }
    engine::SpriteRenderer& line = *m_hintLine;
    if (!line.sprite) return;
    // The line's offset is for a cell of 1.28; boards of other pitches scale it.
    const float pitch = m_scene->board.tileW + m_scene->board.horizontalSpacing;
    const float scale = pitch / 1.28f;
    const engine::Vector2 at = m_scene->board.CellWorldPosition(moving->x, moving->y);
    line.GetGameObject().SetActive(true);
    line.GetTransform().SetPosition({at.x + offset.x * scale, at.y + offset.y * scale, 0});
    line.GetTransform().SetLocalEulerAngles({0, 0, degrees});
    const engine::Vector2 size = line.sprite->WorldSize();
    // Both axes are scaled by the sprite's width, which keeps the picture's proportions and makes
    // it nine tenths of a pitch long.
    line.GetTransform().SetLocalScale({pitch * 0.9f / size.x, pitch * 0.9f / size.x, 1});
}

// The line object is kept after its first use, so being active, not merely existing, is what tells
// that a line is on show.
const engine::SpriteRenderer* CandyBoardView::HintLine() const
{
    const engine::SpriteRenderer* line = m_hintLine.Get();
    return line && line->GetGameObject().ActiveSelf() ? line : nullptr;
}

void CandyBoardView::Landed(const Common::Tile& tile)
{
    if (!tile.mainTrans) return;
    // The punch widens the piece by 0.1 and flattens it by 0.12 at first, then swings back within
    // 0.22 seconds. It acts on the tile's inner transform, so the tile's own one is left alone.
    engine::DOPunchScale(*tile.mainTrans, {0.1f, -0.12f, 0}, 0.22f, 6, 0.6f);
}

void CandyBoardView::LateUpdate()
{
    if (m_hinted.empty()) return;
    // The hinted pieces breathe until the hint goes.
    m_hintClock += engine::Time::DeltaTime();
    // The scale swings between 0.91 and 1.09, one breath in about 0.9 seconds (2 pi / 7). Hint
    // sets the clock to 0, so a new hint starts from full size without a jump.
    const float s = 1.0f + 0.09f * std::sin(m_hintClock * 7.0f);
    for (const auto& ref : m_hinted)
        if (ref && ref->mainTrans) ref->mainTrans->SetLocalScale({s, s, 1});
    // The line uses the same sine, so it is brightest, at 1.0, when the pieces are largest, and
    // drops to 0.6 when they are smallest.
    if (m_hintLine) m_hintLine->color.a = 0.8f + 0.2f * std::sin(m_hintClock * 7.0f);
}

} // namespace Pombrel::Game::Scenes
