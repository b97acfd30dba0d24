// Blocker effects: a pooled sprite per effect that swells, turns and fades.
#include "game/match3/scene/CandyBlockerEffects.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/match3/scene/CandyBoardView.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/match3/scene/CandySpriteLibrary.h"

namespace Pombrel::Game::Scenes
{

namespace
{
constexpr int EffectLayer = 2;

bool Starts(std::string_view s, std::string_view prefix)
{
    // substr cuts at the end of the string, so a name shorter than the prefix simply compares
    // unequal.
    return s.substr(0, prefix.size()) == prefix;
}

// The candy colour an effect's name ends with, or -1.
int ColourIn(std::string_view s)
{
    // The position in this list is the colour number handed to CandyTint, so the order must stay
    // in step with it.
    static constexpr std::string_view names[] = {"Blue", "Green", "Orange", "Purple", "Red", "Yellow"};
    for (int i = 0; i < 6; ++i)
    {
        const std::string_view n = names[i];
        // The length test has to come first: without it the unsigned subtraction would wrap and
        // substr would throw.
        if (s.size() >= n.size() && s.substr(s.size() - n.size()) == n) return i;
    }
    return -1;
}
} // namespace

// The first rule that fits wins, and the colour ending is tried before the rest. "PerfumeRed"
// gives colour 4 and a tinted shard, while "PerfumeCloset" has no colour ending and falls to the
// stone shards.
CandyBlockerEffects::Look CandyBlockerEffects::LookOf(std::string_view e)
{
    const engine::Color ice = engine::Color::FromBytes(190, 230, 255);
    const engine::Color stone = engine::Color::FromBytes(200, 195, 215);
    if (const int colour = ColourIn(e); colour >= 0)
    {
        Look look{Sparkle, CandyBoardView::CandyTint(colour), 0.5f, 1.8f, 0.5f, 45};
        if (Starts(e, "Perfume") || Starts(e, "ColorBoxFinal")) look.sprite = Shard;
        return look;
    }
    if (Starts(e, "Snow") || e == "MovableSnow" || Starts(e, "Cloud") || e == "Cotton" ||
        e == "SpreadCotton" || e == "cottonSpread" || e == "BushBubble" || e == "Cushion2")
        return {Puff, engine::Color::white(), 0.5f, 1.7f, 0.5f, 0};
    if (Starts(e, "Lawn") || Starts(e, "Bush") || e == "Garland" || e == "GarlandHead")
        return {Leaf, engine::Color::white(), 0.5f, 1.6f, 0.5f, 60};
    if (Starts(e, "IcePillar") || Starts(e, "Juice") || e == "Curtain" || e == "Pearl" || e == "Pearl2")
        return {Shard, ice, 0.6f, 1.8f, 0.45f, 30};
    if (Starts(e, "Statue") || Starts(e, "SafeBox") || e == "Vase" || e == "Plate" || Starts(e, "Cupboard") ||
        e == "PerfumeCloset" || e == "WineCooler" || e == "BoneCansOpen")
        return {Shard, stone, 0.6f, 2.0f, 0.45f, 40};
    // A name no rule knows still shows something: a pale yellow sparkle.
    return {Sparkle, engine::Color::FromBytes(255, 240, 190), 0.5f, 1.6f, 0.4f, 45};
}

void CandyBlockerEffects::Attach(CandyGameScene& scene)
{
    // The hook holds a Ref and tests it on each call, because the scene may still report effects
    // after this component is gone.
    engine::Ref<CandyBlockerEffects> self(this);
    scene.listeners.onBlockerEffect = [self](std::string_view effect, engine::Vector3 at)
    {
        if (self) self->Show(effect, at);
    };
}

void CandyBlockerEffects::Show(std::string_view effect, engine::Vector3 at)
{
    CandySpriteLibrary* lib = CandySpriteLibrary::Current();
    if (!lib) return;
    const Look look = LookOf(effect);
    engine::SpriteRenderer* r = nullptr;
    // An inactive object marks a free sprite. A new one is made only when all are busy, so the
    // pool grows to the largest number shown at once.
    for (const auto& ref : m_sprites)
        if (ref && !ref->GetGameObject().ActiveSelf())
        {
            r = ref.Get();
            break;
        }
    if (!r)
    {
        engine::GameObject* obj = engine::GameObject::Create("BlockerEffect", &GetTransform());
        r = &obj->AddComponent<engine::SpriteRenderer>();
        r->sortingLayer = EffectLayer;
        r->sortingOrder = 3;
        m_sprites.emplace_back(r);
    }
    r->GetGameObject().SetActive(true);
    r->sprite = lib->Get(look.sprite);
    r->color = look.tint;
    engine::Transform& t = r->GetTransform();
    // Stops scale and turn tweens left from the sprite's last use before the transform is reset;
    // otherwise they would go on writing over the new effect.
    engine::DOKill(t);
    t.SetPosition({at.x, at.y, 0});
    t.SetLocalScale({look.from, look.from, 1});
    t.SetLocalEulerAngles({0, 0, 0});
    // Fast at first, then easing out: from 0.5 to 1.8, the size is already about 1.48 at half
    // time.
    engine::DOScale(t, look.to, look.seconds).SetEase(engine::Ease::OutQuad);
    if (look.spin != 0) engine::DOLocalRotate(t, {0, 0, look.spin}, look.seconds);
    const engine::Ref<engine::SpriteRenderer> ref(r);
    const engine::Color tint = look.tint;
    // The fade starts slowly, so alpha is still 0.75 at half time, when most of the swelling is
    // done. It lasts as long as the swell.
    engine::Tweens::Float(1, 0, look.seconds,
                          [ref, tint](float a)
                          {
                              if (ref) ref->color = {tint.r, tint.g, tint.b, a};
                          })
        .SetEase(engine::Ease::InQuad)
        .SetTarget(*r)
        .OnComplete(
            [ref]
            {
                // Hiding the object is what returns it to the pool.
                if (ref) ref->GetGameObject().SetActive(false);
            });
}

} // namespace Pombrel::Game::Scenes
