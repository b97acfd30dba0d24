// Resetting a piece as it comes out of its pool.
#include "game/match3/pieces/Tile.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

#include "game/core/CUtilityMono.h"
#include "game/match3/pieces/Board.h"

namespace Pombrel::Game::Common
{

namespace
{
// A slot: the pieces stand below the scene that holds the candies' sprite library and hands it in.
std::function<engine::SpritePtr(const std::string&)>& SpriteSource()
{
    // Built on first use, so a source can be set during static initialisation without depending on
    // the order of source files.
    static std::function<engine::SpritePtr(const std::string&)> source;
    return source;
}
} // namespace

void Tile::SetSpriteSource(std::function<engine::SpritePtr(const std::string&)> source)
{
    SpriteSource() = std::move(source);
}

engine::SpritePtr Tile::SpriteFor(const std::string& name)
{
    const auto& source = SpriteSource();
    return source && !name.empty() ? source(name) : nullptr;
}

engine::SpritePtr Tile::LoadSprite(const std::string& name)
{
    const auto& source = SpriteSource();
    return source && !name.empty() ? source(name) : nullptr;
}

void Tile::RefreshSprite()
{
    engine::SpriteRenderer* renderer = mainRenderer.Get();
    if (!renderer) return;
    const auto& source = SpriteSource();
    // Without a source or a name the sprite is cleared, so a reused piece does not keep the
    // picture of its previous use.
    renderer->sprite = source && !spriteName.empty() ? source(spriteName) : nullptr;
}

Scenes::Board* Tile::scene()
{
    return Scenes::Board::Live();
}

void Tile::Init()
{
    if (engine::Transform* body = mainTrans.Get())
    {
        // A piece pooled while out of sight (a new piece before its fall) shows again.
        body->GetGameObject().SetActive(true);
        Quindle::CUtility::Mono::SetIdentity(*body);
    }
    if (engine::SpriteRenderer* renderer = mainRenderer.Get()) renderer->color.a = 1;
    // Alpha alone hides the overlay; its object stays as it is, and an effect that wants it back
    // has to raise the alpha again.
    if (engine::SpriteRenderer* overlay = subSprite.Get()) overlay->color.a = 0;
    lockExplosion = false;
    lockGravity = false;
}

void Tile::OnEnable()
{
    // `Init` is virtual and must run before `RefreshSprite`: a derived piece may choose its
    // `spriteName` there, as the wrapped candy does from its colour.
    Init();
    RefreshSprite();
    GetTransform().SetLocalScale(engine::Vector3::one());
    GetTransform().SetLocalRotation(engine::Quaternion::identity());
}

void Tile::OnDisable()
{
    // The fade ends first, so that no later step of it can overwrite the full alpha set below.
    alphaTweener.Kill();
    engine::SpriteRenderer* body = mainRenderer.Get();
    // Not every material has the fade property, so it is looked up on the shared material before
    // anything is written.
    if (body && body->sharedMaterial &&
        body->sharedMaterial->HasProperty(engine::Renderer2D::AllAlphaProperty))
        body->GetMaterial().SetFloat(engine::Renderer2D::AllAlphaProperty, 1);
}

void Tile::FadeIn(std::function<void()> callback)
{
    Fade(0, 1, std::move(callback));
}

void Tile::FadeOut(std::function<void()> callback)
{
    Fade(1, 0, std::move(callback));
}

void Tile::Fade(float from, float to, std::function<void()> callback)
{
    engine::SpriteRenderer* body = mainRenderer.Get();
    if (!body)
    {
        if (callback) callback();
        return;
    }
    alphaTweener.Kill();
    // The start value is written at once; otherwise a fade-in could show the body at its old alpha
    // until the first tween step.
    body->GetMaterial().SetFloat(engine::Renderer2D::AllAlphaProperty, from);
    engine::Ref<engine::SpriteRenderer> bodyRef = body;
    const auto setAlpha = [bodyRef](float a)
    {
        // The renderer is looked up again on every step, because it may be gone before the fade
        // ends.
        if (engine::SpriteRenderer* r = bodyRef.Get())
            r->GetMaterial().SetFloat(engine::Renderer2D::AllAlphaProperty, a);
    };
    alphaTweener = engine::Tweens::Float(from, to, tweenDuration, setAlpha)
                       .SetTarget(*this)
                       .OnComplete(
                           [callback = std::move(callback), setAlpha]
                           {
                               // The callback comes before the alpha is restored: a piece that has
                               // faded out can be hidden there, and does not flash back into view.
                               if (callback) callback();
                               setAlpha(1);
                           });
}

} // namespace Pombrel::Game::Common
