// The infinite stack's offer (form 10010): the player's stack without a limit for a while (90 s, on floor 1
// as long as the floor lasts), for a video ticket, free on floor 1, else for a rewarded advert. Its entry
// puts the pickup beside a producer whose goods the full stack cannot take, or (for the guide of floor 1)
// opens the offer at once, whose close still leaves the pickup behind.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/core/TextId.h"
#include "game/ui/BaseDialog.h"

namespace Quindle
{

class ButtonAd;
class InfiniteStack;
class UITextLocalization;

class UIInfiniteStack : public BaseDialog
{
public:
    static constexpr int FormId = 10010;
    static constexpr const char* AdPlacement = "success_infinite_stack_R";
    static constexpr const char* CloseTag = "success_unlimited_stack_F";
    // What the offer gives: 90 seconds, or on floor 1 the hour the mode lasts there.
    static constexpr TextId NoteText = TextId{58612};
    static constexpr TextId NoteTextLevel1 = TextId{58615};

    struct Data
    {
        std::function<void()> rewardBlock;
        std::function<void()> closeBlock;
        engine::Vector3 infiniteStackPosition{};
        engine::Ref<InfiniteStack> infiniteStack;
    };

    // An offer opened by the entry is up.
    static inline bool IsShowing = false;

    // The entry of the producers (and of the floor-1 guide, `isGuideLevel1`).
    static void CreateInfiniteStackOrShowDialog(engine::Vector3 position, bool isGuideLevel1);
    // Puts the pickup at `position`; null when the world cannot make one.
    static InfiniteStack* CreateInfiniteStack(engine::Vector3 position);

    static void BuildLayout(engine::GameObject& root);

    engine::Ref<ButtonAd> m_ButtonAd;
    engine::Ref<engine::GameObject> ContentPanel;
    engine::Ref<engine::GameObject> LimitedTimeObj;
    engine::Ref<UITextLocalization> noteText;

    void OnAdRewarded();
    void OnClickClose();
    // How the offer was paid when it opened: "ticket", "free" or "ad".
    const char* PayMode() const { return m_mode; }

protected:
    void OnOpen(const framework::UserData& data) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;

private:
    void FlyTo(engine::Vector3 world, std::function<void()> done);

    Data m_data;
    const char* m_mode = "ad";
    bool m_done = false;
};

} // namespace Quindle
