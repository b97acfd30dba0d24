// The tutorial overlay that lies over another open form (form 10086): the screen darkened but for a hole over
// one element of that form, a bouncing arrow at another, a tip box, and a close by a tap anywhere or by the
// highlighted action itself. The home land's six tutorial steps use it; their progress is a counter in the
// player's guide status, so it survives a restart.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "framework/core/UserData.h"
#include "game/ui/UGuiForm.h"

namespace engine::ui
{
class Button;
class RectTransform;
class Text;
} // namespace engine::ui

namespace Quindle
{

class MultiRect;
class RevertMask;

class NewUserGuideUI : public UGuiForm
{
public:
    static constexpr int FormId = 10086;
    static constexpr int HomeLandFormId = 10083;
    // The home land's tutorial: the two lowest decimal places of the guide status.
    static constexpr int HomeLandDimen = 1;
    static constexpr int HomeLandNextDimen = 100;
    // The open arguments, in their order: step value, form to highlight, focus path, arrow path, source,
    // dimension, next dimension, closed by a tap anywhere.
    using Args = std::vector<framework::UserData>;
    static constexpr std::size_t ArgCount = 8;

    static void BuildLayout(engine::GameObject& root);

    static void ShowGuide(int status, int uiForm, const std::string& focusObjPath,
                          const std::string& arrowPointToObjPath, const std::string& source, int currentDimen,
                          int nextDimen, bool closeByClickAnyWhere);
    // Completes the due step and closes the overlay; false (and nothing changes) for a step that is not due.
    static bool CloseGuide(int status, int currentDimen, int nextDimen, bool closeByAnyWhere);
    static void ShowHomelandGuide1();
    static void ShowHomelandGuide2();
    static void ShowHomelandGuide3();
    static void ShowHomelandGuide4();
    static void ShowHomelandGuide5();
    static void ShowHomelandGuide6();
    static bool IsShowing() { return s_showing; }

    // Closes the overlay (also when it cannot show its step).
    void Close() override;
    void OnClickScreen() {}
    void OnClickClose();

    // What the open step shows (for the tests and the report).
    bool HasHole() const;
    bool ArrowShown() const;
    bool TipShown() const;
    bool ClosesOnAnyTap() const;

    engine::Ref<MultiRect> multiRect;
    engine::Ref<RevertMask> revertMask;
    engine::Ref<engine::GameObject> guideTips;
    engine::Ref<engine::ui::Text> guideTipsContent;
    engine::Ref<engine::ui::RectTransform> arrowOuter;
    engine::Ref<engine::ui::RectTransform> arrowInner;
    engine::Ref<engine::ui::Button> closeBtn;

protected:
    void OnOpen(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;

private:
    // The eight arguments as they must be; false names the first that is not.
    static bool ReadArgs(const framework::UserData& userData, std::string& fault);
    void ResetMask();
    void InitGuide(const framework::UserData& userData);
    void ClearGuide();

    static inline bool s_showing = false;
    int status = 0;
    int currentDimen = 1;
    int nextDimen = 100;
    std::string source;
    bool closeByClickAnyWhere = false;
    engine::Tween arrowSequence;
    engine::Tween m_fade;
};

} // namespace Quindle
