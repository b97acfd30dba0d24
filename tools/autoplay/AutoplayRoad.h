// The bot's way along the road between the two games, through the same taps a player's finger gives: on a
// first start it accepts the licence with the launch page's Play; in the world it taps the main form's level
// button, then Play on the level's goals; the board is the autoplay bot's; at the level's end it takes the
// way home without adverts or purchases (Home after a win; after a loss the more-moves offer turned down and
// the fail dialog closed). Any other dialog on the way is answered as a player who spends nothing answers it:
// a free reward collected, an offer declined, else closed. Back in the world it ends the run.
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
    // The launch page's Play while it asks for the licence; none otherwise.
    static Step LaunchStep();
    // The answer to the topmost dialog that has one, as a player who spends nothing gives it; none when no
    // dialog waits (the road's own dialogs are NextStep's).
    static Step DialogAnswer();
    // What a run that opens a level straight away needs besides the board bot: the launch page's Play, then a
    // finished advert's Close; none otherwise.
    static Step LevelRunStep();
    // The advert a vendor's screen shows over the game: its Close once its countdown is over (an interstitial
    // may be closed then; a rewarded one has paid), else null.
    static constexpr int AdvertScreen = -1;
    static engine::GameObject* AdvertClose();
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
    // Only the launch page's licence and a finished advert (LevelRunStep): the run opens a level straight
    // away and the board bot ends it there.
    bool launchOnly = false;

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

// Nobody taps a headless run: when the launch page has asked for the licence this long without an answer,
// the log says once what the run waits for.
class LaunchWaitNotice : public engine::Component
{
public:
    float afterSeconds = 3;
    bool told = false;

protected:
    void Update() override;

private:
    float m_waited = 0;
};

} // namespace Quindle::Tools
