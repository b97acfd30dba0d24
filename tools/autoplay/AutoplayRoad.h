// The bot's way along the road between the two games, through the same taps a player's finger gives: in the
// world it taps the main form's level button, then Play on the level's goals; the board is the autoplay
// bot's; at the level's end it takes the way home without adverts or purchases (Home after a win; after a
// loss the more-moves offer turned down and the fail dialog closed). Back in the world it ends the run.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine
{
class GameObject;
}

namespace Quindle::Tools
{

class AutoplayRoad : public engine::Component
{
public:
    // Which button of the open forms the road takes next: the form id and the button's name; none while no
    // form on the road is open, or while the level button waits for the world (the road taken, or a dialog
    // over the world).
    struct Step
    {
        int formId = 0;
        std::string button;
    };
    static Step NextStep(bool roadTaken);
    // The button's object when it is up, takes taps and is the first thing under its own centre; else null.
    static engine::GameObject* TappableButton(const Step& step);

    // A button is tapped once it has stood still this long (a dialog comes in with a tween).
    float lookSeconds = 0.5f;
    // The same button again only this long after the tap on it.
    float retapSeconds = 5;
    // Asks the engine to quit this long after the player is back in the world; negative keeps running.
    float quitAfterHomeSeconds = 1.5f;
    // Asks the engine to quit with a failure when this long (in real seconds) passes without a step of the
    // road while no level is being played; negative waits for ever.
    float giveUpAfterSeconds = -1;

    int tapsMade = 0;

protected:
    void Update() override;

private:
    engine::Ref<engine::GameObject> m_watched;
    engine::Ref<engine::GameObject> m_lastTapped;
    float m_sinceTap = 0;
    engine::Vector2 m_watchedAt;
    float m_still = 0;
    float m_idle = 0;
    float m_home = 0;
    bool m_roadTaken = false;
    bool m_tapping = false;
    engine::Vector2 m_tapAt;
};

} // namespace Quindle::Tools
