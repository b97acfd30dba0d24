// Throwing the pieces of a burst and letting them fall and fade.
#include "game/match3/hud/UISparkleBurst.h"

#include <cmath>
#include <numbers>

#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/UIAtlasSprites.h"

namespace Pombrel::Game::Common
{

using namespace Quindle::FormLayout;

// Throws a burst of UI images out from the centre and animates them by hand each frame. Play fills
// a pool of pieces, gives each a random velocity, spin, scale and angle, and resets the age.
// Update then moves and fades the active pieces until the lifetime is over and calls Stop, which
// hides them but keeps them for the next Play. The random generator starts from a fixed seed and
// runs on from one burst to the next.
void UISparkleBurst::Play()
{
    const int count = std::max(0, settings.count);
    // The pool only grows. After a burst of 14, one of 10 reuses the first ten pieces and the loop
    // below switches the other four off.
    while (static_cast<int>(m_pieces.size()) < count)
    {
        Piece piece;
        piece.image =
            &B::Picture(GetGameObject(), "Piece", nullptr, B::Centre, {0, 0}, {settings.size, settings.size});
        m_pieces.push_back(piece);
    }
    std::uniform_real_distribution<float> unit(0, 1);
    const engine::SpritePtr sprite = Quindle::UIAtlasSprites::Get(settings.sprite);
    for (int i = 0; i < static_cast<int>(m_pieces.size()); ++i)
    {
        Piece& piece = m_pieces[static_cast<std::size_t>(i)];
        if (!piece.image) continue;
        engine::ui::Image& image = *piece.image;
        image.GetGameObject().SetActive(i < count);
        if (i >= count) continue;
        // Evenly round the middle, each a little off its place so that no two bursts look alike.
        const float angle = (static_cast<float>(i) + unit(m_random) * 0.8f) / static_cast<float>(count) * 2 *
                            std::numbers::pi_v<float>;
        // With the default settings this gives 500 to 900 units per second. The spin below is
        // mapped from 0..1 to -1..1 first, so pieces turn both ways.
        const float speed = settings.minSpeed + (settings.maxSpeed - settings.minSpeed) * unit(m_random);
        piece.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        piece.spin = (unit(m_random) * 2 - 1) * settings.spin;
        image.sprite = sprite;
        // Setting the whole colour also brings back the alpha that the last burst faded out.
        image.color = settings.colors.empty()
                          ? engine::Color::white()
                          : settings.colors[static_cast<std::size_t>(i) % settings.colors.size()];
        auto& rect = engine::ui::RectOf(&image.GetGameObject());
        rect.SetAnchoredPosition({0, 0});
        const float scale = 0.6f + 0.6f * unit(m_random);
        image.GetTransform().SetLocalScale({scale, scale, 1});
        image.GetTransform().SetLocalEulerAngles({0, 0, unit(m_random) * 360});
    }
    m_age = 0;
    // With a count of 0 every piece has been switched off above, and Update stays idle.
    m_playing = count > 0;
}

void UISparkleBurst::Stop()
{
    m_playing = false;
    for (Piece& piece : m_pieces)
        if (piece.image) piece.image->GetGameObject().SetActive(false);
}

void UISparkleBurst::Update()
{
    if (!m_playing) return;
    const float dt = engine::Time::DeltaTime();
    m_age += dt;
    // Tested before the division below, so a lifetime of 0 ends the burst at once and is never
    // divided by.
    if (m_age >= settings.lifetime)
    {
        Stop();
        return;
    }
    const float life = m_age / settings.lifetime;
    for (Piece& piece : m_pieces)
    {
        engine::ui::Image* image = piece.image.Get();
        if (!image || !image->GetGameObject().ActiveSelf()) continue;
        // Gravity is added before the slowing, so the slowing acts on the fall too. The factor is
        // 1 - 2.5 * dt, about 0.96 at 60 frames a second, and is held at 0 from dt = 0.4 s on,
        // where it would otherwise turn the piece round.
        piece.velocity.y -= settings.gravity * dt;
        // Thrown hard, then slowed by the air.
        piece.velocity = piece.velocity * std::max(0.0f, 1 - 2.5f * dt);
        auto& rect = engine::ui::RectOf(&image->GetGameObject());
        rect.SetAnchoredPosition(rect.GetAnchoredPosition() + piece.velocity * dt);
        if (piece.spin != 0)
        {
            engine::Vector3 e = image->GetTransform().GetLocalEulerAngles();
            e.z += piece.spin * dt;
            image->GetTransform().SetLocalEulerAngles(e);
        }
        // Full strength for the first half of its life, then out.
        image->color.a = std::clamp(2 - 2 * life, 0.0f, 1.0f);
    }
}

} // namespace Pombrel::Game::Common
