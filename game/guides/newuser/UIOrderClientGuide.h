// The guide overlay's variant that points at a client order (form 10033): opened with the order's place, it
// stands the world arrow over it until the player arrives there or ten seconds pass.
#pragma once

#include "engine/math/Vector.h"
#include "game/guides/newuser/UINormalGuide.h"

namespace Quindle
{

class UIOrderClientGuide : public UINormalGuide
{
public:
    static constexpr int FormId = 10033;
    struct Data
    {
        engine::Vector3 clientOrderPos;
    };

    static void BuildLayout(engine::GameObject& root);

protected:
    bool SharesAnchors() const override { return false; }
    void OnOpen(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;
};

} // namespace Quindle
