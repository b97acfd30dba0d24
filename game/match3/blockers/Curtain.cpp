// Curtains: set-up over their cells, counting the candies that reach them, and rolling up.
#include "game/match3/blockers/Curtain.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/match3/blockers/Block.h"
#include "game/match3/blockers/CandyBoard.h"
#include "game/match3/pieces/Board.h"
#include "game/match3/pieces/ObjectPool.h"
#include "game/match3/pieces/Tile.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"

namespace Pombrel::Game::Common
{

namespace
{
// Over the pieces and their covers.
constexpr int CurtainOrder = 40;

// Makes a child with a renderer but no picture; SetData loads the sprites when the curtain is
// used.
engine::SpriteRenderer& Part(engine::GameObject& root, const char* name, int order)
{
    engine::GameObject* obj = engine::GameObject::Create(name, &root.GetTransform());
    auto& r = obj->AddComponent<engine::SpriteRenderer>();
    r.sortingLayer = 1;
    r.sortingOrder = order;
    return r;
}

// Scales a renderer's sprite to a size in world units.
void FitTo(engine::SpriteRenderer& r, float w, float h)
{
    // A missing sprite counts as 1 by 1, and the floor of 0.01 keeps a sprite of no size from
    // causing a division by zero.
    const engine::Vector2 size = r.sprite ? r.sprite->WorldSize() : engine::Vector2{1, 1};
    r.GetTransform().SetLocalScale({w / std::max(size.x, 0.01f), h / std::max(size.y, 0.01f), 1});
}
} // namespace

// The drawing orders rise from the cloth at 40 through the rolls at 42, the card at 43 and the
// candy at 44 to the count at 45. The candy hangs under the card and so follows the card's punch
// in ReduceCount, while the count hangs under the root and keeps its size.
void Curtain::BuildTemplate(engine::GameObject& root)
{
    auto& curtain = root.AddComponent<Curtain>();
    curtain.m_bg = &Part(root, "Bg", CurtainOrder);
    curtain.m_top = &Part(root, "Top", CurtainOrder + 2);
    curtain.m_down = &Part(root, "Down", CurtainOrder + 2);
    curtain.m_card = &Part(root, "Card", CurtainOrder + 3);
    engine::GameObject* target = engine::GameObject::Create("Target", &curtain.m_card->GetTransform());
    curtain.target = &target->GetTransform();
    auto& candy = target->AddComponent<engine::SpriteRenderer>();
    candy.sortingLayer = 1;
    candy.sortingOrder = CurtainOrder + 4;
    curtain.m_targetCandy = &candy;
    engine::GameObject* count = engine::GameObject::Create("Count", &root.GetTransform());
    auto& text = count->AddComponent<engine::TextRenderer2D>();
    text.sortingLayer = 1;
    text.sortingOrder = CurtainOrder + 5;
    text.worldHeight = 0.42f;
    text.outlineWidth = 2;
    text.outlineColor = engine::Color::FromBytes(70, 20, 40);
    curtain.m_count = &text;
}

// Must run once the curtain stands at its place, since the current local position is kept as the
// rest point for the shake. It sets the size and position of every part anew, so a reused curtain
// takes nothing over from its last roll-up. Null data changes nothing, and a width or height below
// one cell counts as one.
void Curtain::SetData(const CurtainData* d)
{
    if (!d) return;
    const Scenes::Board* s = Scenes::Board::Live();
    const float tileW = s ? s->Cells().tileW : 1.28f;
    const float tileH = s ? s->Cells().tileH : 1.28f;
    const float w = tileW * static_cast<float>(std::max(1, d->width));
    const float h = tileH * static_cast<float>(std::max(1, d->height));
    m_bg->sprite = Tile::LoadSprite("CandyGame/bg_curtainNew");
    m_top->sprite = Tile::LoadSprite("CandyGame/bg_curtain_topNew");
    m_down->sprite = Tile::LoadSprite("CandyGame/bg_curtain_downNew");
    m_card->sprite = Tile::LoadSprite("CandyGame/cardNew");
    data = *d;
    m_hasData = true;
    fakeRemainCount = data.curtainCollectCount;
    SetRemain(data.curtainCollectCount);
    m_targetCandy->sprite = Tile::LoadSprite("CandyGame/" + std::string(EnumName(data.curtainColor)) + "New");
    m_targetCandy->GetGameObject().SetActive(true);
    target->SetLocalScale({0.8f, 0.8f, 1});

    // A cloth the size of the cells, a roll at its top and its bottom, the card in the middle.
    FitTo(*m_bg, w, h - 0.1f);
    m_bg->GetTransform().SetLocalPosition({0, 0, 0});
    // With tiles 1.28 high and three rows, h is 3.84 and a roll is 0.64 high. The top roll is
    // centred at 1.664, so it reaches 0.064 above the cells.
    const float roll = 0.5f * tileH;
    FitTo(*m_top, w + 0.1f, roll);
    m_top->GetTransform().SetLocalPosition({0, h * 0.5f - roll * 0.4f, 0});
    FitTo(*m_down, w, roll);
    m_down->GetTransform().SetLocalPosition({0, -h * 0.5f + roll * 0.4f, 0});
    FitTo(*m_card, std::min(w, tileW) * 0.95f, std::min(h, tileH) * 0.95f);
    m_card->GetTransform().SetLocalPosition({0, 0.1f, 0});
    m_count->GetTransform().SetLocalPosition({0, -std::min(h, tileH) * 0.28f, 0});
    m_count->fontPath = engine::ui::FontLibrary::PathOf("Bold");
    m_count->GetGameObject().SetActive(true);
    // The speed is the distance per roll-up step and grows with the height: 0.2 for two rows, 0.4
    // for four. Tall curtains therefore do not take much longer than short ones.
    m_speed = h / (2 * tileH) * 0.2f;
    m_startPos = GetTransform().GetLocalPosition();
    shadeing = false;
}

void Curtain::SetRemain(int count)
{
    remainCount = count;
    // Only the shown number is held at zero; remainCount keeps the value it was given.
    if (m_count) m_count->text = std::to_string(std::max(0, count));
}

void Curtain::ReduceCount()
{
    // The candy that brings the count from 1 to 0 also passes the zero test below, so the roll-up
    // starts in the same call.
    if (remainCount > 0)
    {
        SetRemain(remainCount - 1);
        if (!shadeing)
        {
            // A little shake with every candy.
            shadeing = true;
            const engine::Vector3 p = m_startPos;
            engine::Sequence seq = engine::Tweens::Sequence();
            seq.SetTarget(GetTransform());
            // Four small offsets and the way back, at 0.08 seconds each, make a shake of 0.4
            // seconds. The last step is the rest point itself, so repeated shakes do not make the
            // curtain drift.
            for (const engine::Vector3 step :
                 {engine::Vector3{p.x + 0.01f, p.y + 0.01f, 0}, engine::Vector3{p.x - 0.01f, p.y - 0.01f, 0},
                  engine::Vector3{p.x + 0.01f, p.y - 0.01f, 0}, engine::Vector3{p.x - 0.01f, p.y + 0.01f, 0},
                  p})
                seq.Append(engine::DOLocalMove(GetTransform(), step, 0.08f));
            // The flag is cleared on completion and on a kill alike; otherwise a shake cut short
            // would block all later ones. The callback holds a Ref because the curtain may be gone
            // by then.
            const engine::Ref<Curtain> self(this);
            const auto done = [self]
            {
                if (self) self->shadeing = false;
            };
            seq.OnComplete(done);
            seq.OnKill(done);
        }
        if (m_card) engine::DOPunchScale(m_card->GetTransform(), {0.12f, 0.12f, 0}, 0.25f, 6, 0.5f);
    }
    if (remainCount == 0)
    {
        if (GetGameObject().ActiveInHierarchy())
        {
            // The scene runs the roll-up: the curtain goes back to its pool at its end.
            Scenes::Board* s = Scenes::Board::Live();
            // A filled handle means that the roll-up is already running, so a further call at zero
            // does not start a second one.
            if (!m_rollUp && s) m_rollUp = s->RunRoutine(DestroyCurtain(engine::Ref<Curtain>(this)));
        }
        else
            engine::DOKill(GetTransform());
    }
}

// The board's routine can outlast the curtain's use, so after every wait it checks that the
// curtain still exists, is active and belongs to the same board serial. The Ref is passed by value
// so that it lives in the coroutine for those checks.
engine::Routine Curtain::DestroyCurtain(engine::Ref<Curtain> self)
{
    Scenes::Board* s = Scenes::Board::Live();
    const unsigned serial = s ? s->BoardSerial() : 0;
    // The cells are free for the board at once; the animation follows.
    if (s && s->Cells().level)
        for (const int index : data.curtainIndex)
        {
            // Both the tag and the level cell are cleared, so that neither record still shows a
            // curtain over the cell.
            if (index >= 0 && index < static_cast<int>(s->Cells().tileCurtainTag.size()))
                s->Cells().tileCurtainTag[static_cast<std::size_t>(index)] = 0;
            if (CandyLevelTile* cell = s->Cells().level->Cell(index)) cell->topCoverType = TopCoverType::None;
        }
    // The wait is longer than the 0.4 second shake, so the last shake has ended before the cloth
    // moves.
    co_await engine::WaitForSeconds(0.8f);
    // A new board took the curtain back meanwhile.
    if (!self || !GetGameObject().ActiveInHierarchy() || (s && s->BoardSerial() != serial)) co_return;
    m_targetCandy->GetGameObject().SetActive(false);
    m_count->GetGameObject().SetActive(false);
    Scenes::ThreeMatchSoundManager::PlaySound("CurtainDisapper");
    constexpr float endHeight = 1.8f;
    engine::Transform& bg = m_bg->GetTransform();
    const engine::Vector3 fullScale = bg.GetLocalScale();
    const float spriteH = m_bg->sprite ? m_bg->sprite->WorldSize().y : 1.0f;
    const float full = fullScale.y * spriteH;
    float current = full;
    const engine::Vector3 downStart = m_down->GetTransform().GetLocalPosition();
    // A cloth of three rows with tiles 1.28 high starts at 3.74 and loses 0.3 a step, so it stops
    // at 1.64 after seven steps. A cloth of one such row is 1.18 high, already below the limit,
    // and goes straight to the closing effect.
    while (current > endHeight && current > 0)
    {
        current -= m_speed;
        bg.SetLocalScale({fullScale.x, std::max(current, 0.0f) / spriteH, 1});
        // Scaling works about the centre, so the cloth moves up by half of what it has lost and
        // its top edge stays in place. The bottom roll rises by the whole step and so keeps up
        // with the lower edge.
        bg.SetLocalPosition({0, (full - current) * 0.5f, 0});
        const engine::Vector3 down = m_down->GetTransform().GetLocalPosition();
        m_down->GetTransform().SetLocalPosition({down.x, down.y + m_speed, down.z});
        co_await engine::WaitForSeconds(0.03f);
        if (!self || !GetGameObject().ActiveInHierarchy() || (s && s->BoardSerial() != serial)) co_return;
    }
    const engine::Vector3 at = GetTransform().GetPosition();
    ShowBlockerFx("Curtain", {at.x, at.y + full * 0.5f * 0.7f, 0});
    // The full size and the resting places are put back before the curtain is returned for its
    // next use.
    bg.SetLocalScale(fullScale);
    bg.SetLocalPosition({0, 0, 0});
    m_down->GetTransform().SetLocalPosition(downStart);
    m_rollUp = {};
    if (s) s->ApplyGravity();
    // A curtain that came from a pool goes back to it; one without a pool is only switched off.
    if (auto* pooled = GetGameObject().GetComponent<Core::PooledObject>(); pooled && pooled->pool)
        pooled->pool->ReturnObject(&GetGameObject());
    else
        GetGameObject().SetActive(false);
}

void Curtain::OnDisable()
{
    // A handle left filled would keep ReduceCount from starting the next roll-up, and a flag left
    // set would suppress the next shake.
    m_rollUp = {};
    shadeing = false;
}

} // namespace Pombrel::Game::Common
