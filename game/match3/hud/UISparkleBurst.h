// A small burst of glints or confetti over the level screens: pieces thrown out from the middle that fall,
// spin and fade. Played again, it starts over.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

namespace Pombrel::Game::Common
{

class UISparkleBurst : public engine::Component
{
public:
    struct Settings
    {
        int count = 14;
        // The UI atlas sprite of each piece.
        std::string sprite = "spark";
        float size = 60;
        // Canvas units per second, drawn between the two.
        float minSpeed = 500;
        float maxSpeed = 900;
        // Downwards, canvas units per second per second.
        float gravity = 0;
        float lifetime = 0.7f;
        // Degrees per second, either way.
        float spin = 0;
        // The pieces take these colours in turn (white when there are none).
        std::vector<engine::Color> colors;
    };
    Settings settings;

    void Play();
    void Stop();
    bool IsPlaying() const { return m_playing; }
    int PieceCount() const { return static_cast<int>(m_pieces.size()); }

protected:
    void Update() override;

private:
    struct Piece
    {
        engine::Ref<engine::ui::Image> image;
        engine::Vector2 velocity;
        float spin = 0;
    };
    std::vector<Piece> m_pieces;
    float m_age = 0;
    bool m_playing = false;
    std::minstd_rand m_random{11u};
};

} // namespace Pombrel::Game::Common
