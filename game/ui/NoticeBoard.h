// Tells the player what the saved game's messages say, one toast at a time, once a screen stands that the
// player looks at: the launch page or the world's main screen.
#pragma once

#include "game/core/MonoSingleton.h"

namespace Quindle
{

class NoticeBoard : public MonoSingleton<NoticeBoard>
{
public:
    // Frames a screen has stood before a message goes over it: the first frames of a screen still load its
    // pictures, and a toast shown then would be gone before the player saw the screen.
    static constexpr int SettleFrames = 10;

    void Init() {}

protected:
    void LateUpdate() override;

private:
    int m_standingFrames = 0;
};

} // namespace Quindle
