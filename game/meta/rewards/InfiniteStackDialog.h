// The notice of the infinite stack (form 10094): a minute and a half of carrying without a limit. No road of
// the world opens it; the developer panel's form list does.
#pragma once

#include "game/world/boosts/forms/PlatformBoxNotice.h"

namespace Quindle
{

class InfiniteStackDialog : public PlatformBoxNotice
{
public:
    static constexpr int FormId = 10094;

    InfiniteStackDialog() : PlatformBoxNotice("capacity") {}
    static void BuildLayout(engine::GameObject& root);

    // The notice's two buttons do the same.
    void CollectBtnClick() { OnCollect(); }
    void CloseBtnClick() { OnClickClose(); }

protected:
    void OnInit(const framework::UserData& userData) override;
};

} // namespace Quindle
