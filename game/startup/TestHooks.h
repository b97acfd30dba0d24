// Hooks that tests and headless screenshots use to reach screens no flow of the game opens yet:
// QUINDLE_TEST_HOOK=video-advert opens the in-house video advert (promotion 1) once the idle world runs,
// as the debug panel will; "infinite-stack-offer" opens the infinite stack offer as the first floor's guide
// does, and "infinite-stack-pickup" puts its pickup beside the character (the main form's button shows), once
// the world plays; "gift-balloon" sends the gift balloon over a level (`--level N`) once its board takes
// moves; "conversation-story" plays the first floor's story once the world plays; "line-manager" puts the
// character beside the floor's first line manager, who opens his screen; "first-look" opens the first-look
// choice and "picture-story" the second floor's picture story once the world plays; "colour-bomb" turns the
// candy nearest the middle of a level's board (`--level N`) into a colour bomb once the board takes moves and
// drags it onto its right neighbour, logging the frame, so that a screenshot a few frames later catches its
// lightning; "level-button-guide" shows the level button's guide (its hand and the tip that darkens the
// screen round it), and "infinite-stack-notice" the infinite stack's information dialog, once the world
// plays; "scratch-card" opens the scratch card once the world plays and rubs its upper half with one finger
// in three fast passes, logging the share rubbed away, so that a screenshot after it shows the card half
// scratched; "privacy-page", "licence-page" and "feedback-page" open that page in the full-screen web view as
// the settings do, and "policy-panel" the privacy page in the policy panel as the launch page does, once the
// world plays; "props-draw" opens the props screen once the world plays over no exclusive dialog and taps its
// Draw (taps then reveal the cards, and the last one sends them flying to the screen's tabs); "unlock-pad:ID"
// pays the open pad ID of the floor a few seconds after the world plays (its buildings, the pads it opens and
// the guides it starts), logging the frame; "refill-lives" opens the refill of lives over the world, and
// "more-moves" the offer of more moves over a level (`--level N`) once its board takes moves, so that their
// diamond and life flights can be photographed.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Quindle
{

class TestHooks : public engine::Component
{
public:
    static constexpr const char* EnvironmentVariable = "QUINDLE_TEST_HOOK";

    void Awake() override;
    void Update() override;

private:
    static constexpr int SettleFrames = 300;

    static constexpr int BombSettleFrames = 40;
    static constexpr int CardSettleFrames = 40;

    void WalkToLineManager();
    void SwapAColourBomb();
    void ScratchTheCard();
    void PayThePad();
    static constexpr const char* UnlockPadPrefix = "unlock-pad:";
    void DrawOnThePropsScreen();

    std::string m_hook;
    int m_waitedFrames = 0;
    struct Cell
    {
        int x = -1, y = -1;
    } m_bombCell;
    bool m_cardOpened = false;
    int m_pad = 0;
    bool m_propsOpened = false;
    bool m_done = false;
};

} // namespace Quindle
