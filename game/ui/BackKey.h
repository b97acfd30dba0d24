// The back key (Escape on a desktop, a phone's back button): it closes what stands on top, a page of the page
// stack or the top dialog, as the dialog's own close would; with nothing open it does what the screen under
// it offers (the level asks whether to quit).
#pragma once

#include <functional>
#include <vector>

#include "game/core/Delegate.h"
#include "game/core/MonoSingleton.h"

namespace engine
{
class GameObject;
}

namespace Quindle
{

class UGuiForm;

class BackKey : public MonoSingleton<BackKey>
{
public:
    // What one press did, for the log and the tests.
    enum class Outcome
    {
        LeftToHolder, // a page over the game listens to the key itself (the web view): it closes itself
        PageClosed,   // a page over the forms that holds the key was closed (the policy panel)
        PageBack,     // the page stack went back
        DialogClosed, // the top dialog's close was pressed
        DialogKept,   // the top dialog has no close a tap could reach now: the key does nothing
        ScreenBack,   // nothing was open: the screen's own back ran
        Nothing,
    };

    // A dialog pressed closed is given this long to go before the key may press it again: two quick
    // presses close one dialog, as two quick taps on its cross would.
    static constexpr float ClosingSeconds = 0.5f;

    // Starts listening to the back key of the input manager.
    void Init();
    // Does what a press of the back key does now.
    Outcome Press();

    // A page shown over every form (the policy panel) holds the key while it shows: the key closes it
    // first. Returns a token for Release.
    int Hold(std::function<void()> close);
    void Release(int token);

    // The screen's own back while nothing is open over it; the latest one given stands until it is
    // taken away. Returns a token for RemoveScreenBack.
    int SetScreenBack(std::function<void()> back);
    void RemoveScreenBack(int token);

    // The close button of `form` that a tap at its middle would reach now, or null.
    static engine::GameObject* ReachableClose(const UGuiForm& form);

protected:
    void OnDestroy() override;

private:
    void OnEscape();

    struct Action
    {
        int token;
        std::function<void()> action;
    };
    std::vector<Action> m_holders;
    std::vector<Action> m_screenBacks;
    int m_nextToken = 1;
    Delegate<> m_listener;
    bool m_listening = false;
    int m_lastClosedSerial = -1;
    double m_lastClosedAt = -1;
};

} // namespace Quindle
