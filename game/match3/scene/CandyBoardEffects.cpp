// The specials' effects: pooled sprites and arc segments that swell, fly, spin and fade, and sparkles.
#include "game/match3/scene/CandyBoardEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/LineRenderer.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/match3/scene/CandySpriteLibrary.h"
#include "game/ui/effects/Flash.h"

namespace Pombrel::Game::Scenes
{

namespace
{
// Effects draw over the pieces (layer 1) and the board's own pops (layer 2, orders 0 to 2).
constexpr int EffectLayer = 2;

engine::SpritePtr SpriteOf(const char* name)
{
    // Without a sprite library the result is null; a name the library lacks falls back to the
    // spark, so the effect still shows.
    CandySpriteLibrary* lib = CandySpriteLibrary::Current();
    if (!lib) return nullptr;
    engine::SpritePtr sprite = lib->Get(name);
    return sprite ? sprite : lib->Get(CandySpriteLibrary::Spark);
}

const engine::Color Gold = engine::Color::FromBytes(255, 214, 90);
const engine::Color Rose = engine::Color::FromBytes(255, 130, 200);
const engine::Color Sky = engine::Color::FromBytes(140, 210, 255);
// A rocket crosses the screen in this time.
constexpr float RocketSeconds = 1.3f;

// The soft halo under a bolt: it follows the bolt's points, three times as wide and fainter, so the thin core
// reads as light on the dark board rather than as a grey thread.
class BoltGlow : public engine::Component
{
public:
    static constexpr float Width = 3.0f;
    static constexpr float Alpha = 0.45f;
    engine::Ref<engine::LineRenderer> core;
    engine::Ref<engine::LineRenderer> glow;

protected:
    void LateUpdate() override
    {
        // Copies the core's points and width late in the frame, so the halo follows the shape the
        // bolt has then. Nothing is done once either line is gone.
        const engine::LineRenderer* c = core.Get();
        engine::LineRenderer* g = glow.Get();
        if (!c || !g) return;
        g->usePositions = c->usePositions;
        g->positions = c->positions;
        g->widthMultiplier = c->widthMultiplier * Width;
        // The core's first alpha key stands for the whole bolt's brightness: at 1 the halo gets
        // 0.45, and with no keys it is dark.
        const float a = c->colorGradient.alphaKeys.empty() ? 0 : c->colorGradient.alphaKeys.front().alpha;
        for (auto& key : g->colorGradient.alphaKeys)
            key.alpha = a * Alpha;
        // The tip grows dark with the core's, so the halo never runs ahead of the bolt.
        if (!g->colorGradient.alphaKeys.empty() && !c->colorGradient.alphaKeys.empty())
            g->colorGradient.alphaKeys.back().alpha = c->colorGradient.alphaKeys.back().alpha * Alpha;
    }
};
} // namespace

void CandyBoardEffects::Attach(CandyGameScene& scene)
{
    m_scene = &scene;
    // Both hooks hold a Ref and test it, since the scene can outlive this component.
    engine::Ref<CandyBoardEffects> self(this);
    scene.listeners.onEffect = [self](BoardEffect effect, engine::Vector3 at, engine::Vector3 to)
    {
        if (self) self->Show(effect, at, to);
    };
    scene.listeners.onLightning = [self](const std::vector<engine::Vector3>& path)
    {
        if (self) self->Lightning(path);
    };
}

float CandyBoardEffects::Pitch() const
{
    const CandyGameScene* scene = m_scene.Get();
    // The distance between neighbouring cell centres across the board. Without a scene it is 1.28,
    // the pitch at which Show's sizes apply unscaled.
    return scene ? scene->board.tileW + scene->board.horizontalSpacing : 1.28f;
}

// Hands out a free sprite, or a new one when all are active, reset to white, upright and the given
// scale. The caller must see to it that the sprite is deactivated at the end, through Swell or its
// own completion; otherwise it never returns to the pool.
engine::SpriteRenderer& CandyBoardEffects::Take(const char* sprite, engine::Vector3 at, float scale,
                                                int order)
{
    engine::SpriteRenderer* r = nullptr;
    for (const auto& ref : m_sprites)
        if (ref && !ref->GetGameObject().ActiveSelf())
        {
            r = ref.Get();
            break;
        }
    if (!r)
    {
        engine::GameObject* obj = engine::GameObject::Create("SpecialEffect", &GetTransform());
        r = &obj->AddComponent<engine::SpriteRenderer>();
        m_sprites.emplace_back(r);
    }
    r->GetGameObject().SetActive(true);
    r->sprite = SpriteOf(sprite);
    r->sortingLayer = EffectLayer;
    r->sortingOrder = order;
    r->color = engine::Color::white();
    engine::Transform& t = r->GetTransform();
    // Clears move, turn and scale tweens left from the last use, which would otherwise pull the
    // sprite away from its new place.
    engine::DOKill(t);
    // z is dropped here, which lets ColorWave carry a number in it without shifting the sprite.
    t.SetPosition({at.x, at.y, 0});
    t.SetLocalEulerAngles(engine::Vector3::zero());
    t.SetLocalScale({scale, scale, 1});
    return *r;
}

// Scales and fades over the same time after the same delay, then returns the sprite to the pool.
// The tint and the starting scale are set at once, so during a delay the sprite already stands
// there at `from`. With `from` equal to `to` it is a plain fade-out.
void CandyBoardEffects::Swell(engine::SpriteRenderer& r, float from, float to, float seconds, float delay,
                              engine::Color tint)
{
    engine::Ref<engine::SpriteRenderer> ref(&r);
    r.color = tint;
    engine::Transform& t = r.GetTransform();
    t.SetLocalScale({from, from, 1});
    engine::DOScale(t, to, seconds).SetDelay(delay).SetEase(engine::Ease::OutCubic);
    engine::Tweens::Float(1, 0, seconds,
                          [ref, tint](float a)
                          {
                              // Multiplying by 1.6 and capping at 1 keeps the full tint until `a`
                              // falls below 0.625. With the slow start of the ease that is about
                              // 61% of the time, so a 0.5 s swell begins to fade near 0.31 s.
                              if (ref) ref->color = tint.WithAlpha(tint.a * std::min(1.0f, a * 1.6f));
                          })
        .SetDelay(delay)
        .SetEase(engine::Ease::InQuad)
        .SetTarget(r)
        .OnComplete(
            [ref]
            {
                if (ref) ref->GetGameObject().SetActive(false);
            });
}

void CandyBoardEffects::Charge(engine::SpriteRenderer& r, float grow, float seconds, float spin,
                               engine::Vector2 burst, engine::Color tint, float burstAt)
{
    r.color = tint;
    engine::Transform& t = r.GetTransform();
    engine::DOScale(t, grow, seconds).SetEase(engine::Ease::InOutSine);
    // The turn runs 0.1 s past the growth, so the sprite is still spinning as a burst that follows
    // directly begins. Angles such as 540 or 720 need the beyond-360 mode to make their full
    // turns.
    engine::DORotate(t, {0, 0, spin}, seconds + 0.1f, engine::RotateMode::FastBeyond360);
    // `burst` holds the final scale in x and the duration in y. A negative `burstAt` starts the
    // burst when the growth time is up; ColorBombGlow passes 1.4 with a growth of 0.7, so its
    // burst runs from 1.4 to 2.0 s.
    Swell(r, grow, burst.x, burst.y, burstAt < 0 ? seconds : burstAt, tint);
}

void CandyBoardEffects::Sparkles(engine::Vector3 at, int count, float speed, engine::Color tint)
{
    const float pitch = Pitch();
    for (int i = 0; i < count; ++i)
    {
        // Spreads the stars evenly, half a step off the axis: eight of them start at 22.5 degrees
        // and follow every 45. A count of zero never enters the loop, so nothing is divided by it.
        const float angle = 6.2831853f * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        // `speed` is really a distance in cells: 2.2 sends each star 2.2 cells out within the
        // fixed 0.45 s.
        const engine::Vector3 to{at.x + std::cos(angle) * speed * pitch,
                                 at.y + std::sin(angle) * speed * pitch, 0};
        engine::SpriteRenderer& star = Take(Star, at, 0.35f, 12);
        star.color = tint;
        engine::Ref<engine::SpriteRenderer> ref(&star);
        engine::DOMove(star.GetTransform(), to, 0.45f).SetEase(engine::Ease::OutQuad);
        engine::DORotate(star.GetTransform(), {0, 0, 180}, 0.45f);
        // One value drives both fade and size: the star shrinks from 0.45 to 0.2 as alpha goes
        // from 1 to 0, replacing the scale given to Take.
        engine::Tweens::Float(1, 0, 0.45f,
                              [ref, tint](float a)
                              {
                                  if (!ref) return;
                                  ref->color = tint.WithAlpha(a);
                                  ref->GetTransform().SetLocalScale({0.2f + 0.25f * a, 0.2f + 0.25f * a, 1});
                              })
            .SetTarget(star)
            .OnComplete(
                [ref]
                {
                    if (ref) ref->GetGameObject().SetActive(false);
                });
    }
}

void CandyBoardEffects::Show(BoardEffect effect, engine::Vector3 at, engine::Vector3 to)
{
    // The scales below are meant for a pitch of 1.28; a board with a pitch of 0.64 gets them
    // halved.
    const float cell = Pitch() / 1.28f;
    switch (effect)
    {
    case BoardEffect::WrappedBlast:
        Swell(Take(Ring, at, 0.4f, 4), 0.4f * cell, 3.6f * cell, 0.4f, 0, Gold);
        Swell(Take(Glow, at, 0.6f, 3), 0.8f * cell, 3.0f * cell, 0.35f, 0, engine::Color::white());
        Sparkles(at, 8, 2.2f, Gold);
        break;
    case BoardEffect::DoubleWrapped:
    {
        // Charges for 1.4 s and bursts for 0.3, so the glow is gone at 1.7 s. The ring below fades
        // from 1.3 to 1.5 s, across the moment the burst begins.
        Charge(Take(Glow, at, 1.0f * cell, 5), 2.6f * cell, 1.4f, 360, {2.8f * cell, 0.3f}, Gold);
        engine::SpriteRenderer& ring = Take(Ring, at, 1.6f * cell, 6);
        engine::DOScale(ring.GetTransform(), 0.9f * cell, 1.4f).SetEase(engine::Ease::InQuad);
        Swell(ring, 0.9f * cell, 0.9f * cell, 0.2f, 1.3f, Gold);
        break;
    }
    case BoardEffect::DoubleWrappedBlast:
        Swell(Take(Ring, at, 0.5f, 4), 0.5f * cell, 7.5f * cell, 0.5f, 0, Gold);
        // A smaller white ring starts 0.05 s after the gold one and ends with it at 0.5 s, giving
        // the blast a second, inner wave.
        Swell(Take(Ring, at, 0.5f, 4), 0.3f * cell, 5.0f * cell, 0.45f, 0.05f, engine::Color::white());
        Swell(Take(Glow, at, 0.5f, 3), 1.0f * cell, 5.5f * cell, 0.45f, 0, engine::Color::white());
        Sparkles(at, 14, 4.0f, Gold);
        break;
    case BoardEffect::ColorBombGlow:
    {
        Charge(Take(Glow, at, 0.6f * cell, 25), 1.6f * cell, 0.7f, 540, {0.1f, 0.6f}, Rose, 1.4f);
        Swell(Take(Ring, at, 0.5f, 24), 0.5f * cell, 2.4f * cell, 0.5f, 0, Sky);
        break;
    }
    case BoardEffect::TwoColorBombCharge:
    {
        Charge(Take(Glow, at, 0.5f, 40), 5.0f * cell, 1.1f, 720, {7.0f * cell, 0.4f}, Rose);
        // The rings are staggered by 0.3 s and fade from 0.5, 0.8 and 1.1 s, so the last goes out
        // just as the glow's burst starts at 1.1 s. Changing the charge time means changing these
        // delays too.
        for (int i = 0; i < 3; ++i)
        {
            engine::SpriteRenderer& ring = Take(Ring, at, 5.0f * cell, 41);
            ring.color = Sky.WithAlpha(0);
            engine::Ref<engine::SpriteRenderer> ref(&ring);
            engine::Tweens::Float(0, 1, 0.5f,
                                  [ref](float a)
                                  {
                                      if (ref) ref->color = Sky.WithAlpha(a);
                                  })
                .SetDelay(0.3f * static_cast<float>(i))
                .SetTarget(ring);
            engine::DOScale(ring.GetTransform(), 0.2f, 0.5f).SetDelay(0.3f * static_cast<float>(i));
            Swell(ring, 0.2f, 0.2f, 0.1f, 0.3f * static_cast<float>(i) + 0.5f, Sky);
        }
        break;
    }
    case BoardEffect::TwoColorBombLightning:
        Swell(Take(Glow, at, 1.0f, 42), 2.0f * cell, 14.0f * cell, 0.6f, 0, engine::Color::white());
        Sparkles(at, 16, 5.0f, Rose);
        break;
    case BoardEffect::ColorWave:
    {
        // z carries the wave's number: the square of the wave is twice that many cells a side.
        const float side = std::max(1.0f, 2.0f * at.z) * Pitch();
        engine::SpriteRenderer& wave = Take(Wave, at, 1.0f, 8);
        // The sprite's own width turns the wanted world size into a scale; 1.28 stands in when
        // there is no sprite to ask. Wave 3 at a pitch of 1.28 is 7.68 wide, so a 1.28 sprite
        // swells from 4.8 to 6.3.
        const float size = wave.sprite ? wave.sprite->WorldSize().x : 1.28f;
        Swell(wave, side / size * 0.8f, side / size * 1.05f, 0.3f, 0, Sky);
        break;
    }
    case BoardEffect::MergeAcross:
    case BoardEffect::MergeUpDown:
    {
        // Both merges look alike and play midway between the two pieces, so the direction makes no
        // difference here.
        const engine::Vector3 mid{(at.x + to.x) * 0.5f, (at.y + to.y) * 0.5f, 0};
        engine::SpriteRenderer& swirl = Take(Ring, mid, 1.4f * cell, 9);
        swirl.color = Gold;
        engine::DORotate(swirl.GetTransform(), {0, 0, -720}, 0.8f, engine::RotateMode::FastBeyond360);
        engine::DOScale(swirl.GetTransform(), 0.6f * cell, 0.8f).SetEase(engine::Ease::InQuad);
        // The fade starts at 0.75 s, shortly before the 0.8 s turn ends, so the swirl bursts while
        // still moving.
        Swell(swirl, 0.6f * cell, 2.6f * cell, 0.25f, 0.75f, Gold);
        Swell(Take(Glow, mid, 0.6f, 8), 0.8f * cell, 2.4f * cell, 0.8f, 0, engine::Color::white());
        break;
    }
    case BoardEffect::FlyCross:
        Swell(Take(Cross, at, 0.6f, 6), 0.6f * cell, 2.6f * cell, 0.35f, 0, Rose);
        Sparkles(at, 6, 1.4f, Rose);
        break;
    case BoardEffect::FlyLanding:
        Swell(Take(Ring, at, 0.4f, 6), 0.3f * cell, 1.8f * cell, 0.3f, 0, Rose);
        Swell(Take(Glow, at, 0.5f, 5), 0.5f * cell, 1.6f * cell, 0.3f, 0, engine::Color::white());
        Sparkles(at, 6, 1.2f, engine::Color::white());
        break;
    case BoardEffect::Rocket:
    case BoardEffect::RocketVertical:
    {
        const bool vertical = effect == BoardEffect::RocketVertical;
        engine::SpriteRenderer& rocket = Take(vertical ? RocketUp : Rocket, at, 1.1f * cell, 30);
        engine::Ref<engine::SpriteRenderer> ref(&rocket);
        // The rocket doesn't fade, so no Swell hides it; the move's completion has to return it to
        // the pool.
        engine::DOMove(rocket.GetTransform(), {to.x, to.y, 0}, RocketSeconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete(
                [ref]
                {
                    if (ref) ref->GetGameObject().SetActive(false);
                });
        break;
    }
    case BoardEffect::MagicWand:
    {
        engine::SpriteRenderer& wand =
            Take(Wand, {at.x + 0.9f * cell, at.y + 1.4f * cell, 0}, 1.3f * cell, 30);
        wand.GetTransform().SetLocalEulerAngles({0, 0, -30});
        // The wand swings from -30 to 25 degrees while closing in on the cell, both in 0.7 s.
        engine::DORotate(wand.GetTransform(), {0, 0, 25}, 0.7f).SetEase(engine::Ease::InOutBack);
        engine::DOMove(wand.GetTransform(), {at.x + 0.4f * cell, at.y + 0.7f * cell, 0}, 0.7f);
        // Equal scales make this a plain fade from 1.6 to 2.0 s; until then the wand stays in
        // view.
        Swell(wand, 1.3f * cell, 1.3f * cell, 0.4f, 1.6f, engine::Color::white());
        // The delay of 0.76 s lets the star and glow burst just after the wand's swing has ended.
        // Keep it behind the 0.7 s above if that changes.
        Swell(Take(Star, at, 0.2f, 29), 0.3f * cell, 2.8f * cell, 0.5f, 0.76f, Gold);
        Swell(Take(Glow, at, 0.2f, 28), 0.5f * cell, 2.5f * cell, 0.5f, 0.76f, engine::Color::white());
        break;
    }
    case BoardEffect::NoteFlight:
    case BoardEffect::ShoeFlight:
    {
        const bool note = effect == BoardEffect::NoteFlight;
        engine::SpriteRenderer& good = Take(note ? Note : Shoe, at, 0.8f * cell, 33);
        engine::Ref<engine::SpriteRenderer> ref(&good);
        // One hop of height 1 in 1 s. Only the landing hides the sprite and throws the sparkles,
        // so the two can't drift apart.
        engine::DOJump(good.GetTransform(), {to.x, to.y, 0}, 1.0f, 1, 1.0f)
            .SetEase(engine::Ease::InOutCubic)
            .OnComplete(
                [ref, self = engine::Ref<CandyBoardEffects>(this), to]
                {
                    if (ref) ref->GetGameObject().SetActive(false);
                    // The sparkles come from this component's pool, so it is tested apart from the
                    // sprite, which may be gone without it.
                    if (self) self->Sparkles(to, 6, 1.0f, Gold);
                });
        break;
    }
    case BoardEffect::Victory:
        Swell(Take(Glow, at, 1.0f, 44), 2.0f * cell, 12.0f * cell, 0.9f, 0, Gold);
        // Starts 0.1 s late and lasts 0.8, so it ends together with the glow at 0.9 s.
        Swell(Take(Ring, at, 1.0f, 45), 1.0f * cell, 9.0f * cell, 0.8f, 0.1f, engine::Color::white());
        Sparkles(at, 20, 5.5f, Gold);
        break;
    case BoardEffect::Collected:
        Swell(Take(Glow, at, 0.5f, 7), 0.6f * cell, 2.2f * cell, 0.4f, 0, Gold);
        Sparkles(at, 8, 1.6f, Gold);
        break;
    case BoardEffect::BoardBooster:
        Swell(Take(Star, at, 0.4f, 7), 0.4f * cell, 2.0f * cell, 0.45f, 0, Gold);
        Sparkles(at, 6, 1.0f, Gold);
        break;
    }
}

void CandyBoardEffects::Lightning(const std::vector<engine::Vector3>& path)
{
    // Only the first and last points are used, so a shorter path has no bolt to draw.
    if (path.size() < 2) return;
    // A bolt from the bomb to the candy, grown point by point; the candy lights up as the bolt reaches it.
    Quindle::Flash* bolt = nullptr;
    // Bolts have a pool of their own, where a flash that is no longer running counts as free.
    for (const auto& ref : m_flashes)
        if (ref && !ref->Running())
        {
            bolt = ref.Get();
            break;
        }
    if (!bolt)
    {
        engine::GameObject* obj = engine::GameObject::Create("Lightning", &GetTransform());
        auto& line = obj->AddComponent<engine::LineRenderer>();
        line.sortingLayer = EffectLayer;
        line.sortingOrder = 20;
        // Set only when the bolt is made, from the pitch at that time; a reused bolt keeps its
        // width, unlike `offset`, which is set on each call.
        line.startWidth = line.endWidth = 0.2f * Pitch() / 1.28f;
        line.useGradient = true;
        line.colorGradient.SetKeys({{engine::Color::white(), 0}, {Sky, 0.35f}, {engine::Color::white(), 1}},
                                   {{1, 0}, {1, 1}});
        // A child of the bolt, so it moves along with it, and one order lower, so the core draws
        // on top.
        engine::GameObject* halo = engine::GameObject::Create("Glow", &obj->GetTransform());
        auto& glow = halo->AddComponent<engine::LineRenderer>();
        glow.sortingLayer = EffectLayer;
        glow.sortingOrder = 19;
        glow.startWidth = glow.endWidth = line.startWidth;
        glow.useGradient = true;
        // Both alpha keys start at 0, keeping the halo dark until BoltGlow first copies the core's
        // brightness. There must be keys here, as BoltGlow changes existing ones and adds none.
        glow.colorGradient.SetKeys({{Sky, 0}, {Sky, 1}}, {{0, 0}, {0, 1}});
        auto& follow = halo->AddComponent<BoltGlow>();
        follow.core = &line;
        follow.glow = &glow;
        bolt = &obj->AddComponent<Quindle::Flash>();
        bolt->lineRenderer = &line;
        // The seed comes from the bolt's place in the pool (17, then 7936), so it must be taken
        // before the bolt is added to the list, and no two bolts start from the same one.
        bolt->Seed(static_cast<std::uint32_t>(m_flashes.size() * 7919u + 17u));
        m_flashes.emplace_back(bolt);
    }
    const engine::Vector3 from{path.front().x, path.front().y, 0}, to{path.back().x, path.back().y, 0};
    bolt->GetTransform().SetPosition(from);
    // The ends are relative to the bolt's own position: from (1, 2) to (4, 6) the end point is (3,
    // 4).
    bolt->startPos = {0, 0, 0};
    bolt->endPos = to - from;
    bolt->offset = 0.35f * Pitch() / 1.28f;
    bolt->delay = 0.05f;
    bolt->Show();
    engine::Ref<CandyBoardEffects> self(this);
    // An empty tween used as a 0.2 s timer, after which the glow appears at the candy. The Ref is
    // tested because the component may be gone by then.
    engine::Tweens::Float(0, 1, 0.2f, [](float) {})
        .SetTarget(*this)
        .OnComplete(
            [self, to]
            {
                if (self) self->Swell(self->Take(Glow, to, 0.4f, 21), 0.4f, 1.5f, 0.3f, 0, Sky);
            });
}

} // namespace Pombrel::Game::Scenes
