// The settings' hidden identifier area: ten taps ask the game server for the player's query token, which
// support staff look the player up by, and put it on the clipboard. The player is told whether it worked;
// the token itself is never shown or written to the log.
#pragma once

#include <string>

#include "game/core/TextId.h"

namespace Quindle
{

class QueryTokenCopy
{
public:
    static constexpr int TapsToCopy = 10;
    static constexpr TextId Copied{56008};
    static constexpr TextId RequestFailed{56009};
    static constexpr TextId NoClipboard{56018};

    // One tap on the area: the tenth since the last request starts a new one and counts again from zero.
    // The count is the caller's, so that it lasts as long as its dialog does.
    static void Tap(int& tapCount);
    // Asks the server now; the reply copies the token and toasts, on a later frame.
    static void Request();
};

} // namespace Quindle
