// The line manager's dialog (form 10023): a manager that shows up beside a production line offers its boost
// for a rewarded advert; taking it hands the reward to the manager, closing it lets the manager go on.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "game/core/TextId.h"
#include "game/ui/BaseDialog.h"

namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

namespace Quindle
{

enum class CBeltManagerType
{
    WonderfulLamp = 1, // an extra product
    LightingMan = 2,   // the line runs faster
    CheeringSquad = 3, // the workers work faster
};

struct UICBeltManagerData
{
    CBeltManagerType _CBeltManagerType = CBeltManagerType::WonderfulLamp;
    std::function<void()> OnReward;
    std::function<void()> OnClose;
    static UICBeltManagerData Create(int cBeltManagerType, std::function<void()> obj,
                                     std::function<void()> other);
};

class UICBeltManager : public BaseDialog
{
public:
    static void BuildLayout(engine::GameObject& root);

    UICBeltManagerData uiCBeltManagerData;
    bool hasData = false;
    engine::Ref<engine::ui::Image> iconImg;
    engine::Ref<engine::ui::Image> titleImg;
    engine::Ref<engine::ui::Text> titleTxt;
    engine::Ref<engine::ui::Text> descriptionTxt;
    engine::Ref<engine::Transform> bloomImgTransf;

    // The sprites and events of a manager type; false for a type the dialog does not know.
    struct TypeLook
    {
        const char* icon = nullptr;
        const char* title = nullptr;
        void (*recordShow)() = nullptr;
        void (*recordClick)() = nullptr;
        const char* placement = nullptr;
        TextId titleText{0};
        TextId descriptionText{0};
    };
    static bool LookOf(CBeltManagerType type, TypeLook& out);

    void OnButtonClick();
    void OnRewarded();
    void OnClickClose();
    // The reward button: a rewarded advert whose payout runs OnRewarded.
    void WatchForReward();

protected:
    void OnOpen(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;
};

} // namespace Quindle
