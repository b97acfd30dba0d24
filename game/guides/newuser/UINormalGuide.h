// The idle world's pointing hints (form 10007): one bouncing arrow standing over a point of the world, an
// arrow at the screen's edge that turns towards that point while it is off screen, and a dashed line on the
// ground from the character to where carried goods are handed in. Many parts of the game ask it to point
// somewhere; it keeps every request by key and shows one at a time, dropping each when the character
// arrives, when its 10 s run out, or when its owner takes it back. The world puts its requests among the
// guide anchors ("point <key>"); the form takes them from there each frame, and whatever it drops goes from
// there too.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/time/TimerService.h"
#include "engine/tween/Tween.h"
#include "game/guides/newuser/GuidePointTable.h"
#include "game/ui/UGuiForm.h"

namespace engine
{
class LineRenderer;
class Transform;
} // namespace engine

namespace engine::ui
{
class RectTransform;
}

namespace Quindle
{

enum class ItemCollectType;

class UINormalGuide : public UGuiForm
{
public:
    static constexpr int FormId = 10007;
    static constexpr float AutoCloseSeconds = 10;
    static constexpr float ArriveDistance = 3.2f;
    static constexpr float SeatArriveDistance = 0.5f;
    static constexpr float ArrowLift = 3.5f;
    // Canvas units between the edge arrow and the main screen's column it stands inside.
    static constexpr float ArrowMargin = 20;
    static constexpr const char* FirstWorkerSleepKey = "GMData_FirstWokerSleepGuide";

    static void BuildLayout(engine::GameObject& root);
    // The edge arrow and its two places, on a form of this kind or a variant of it.
    static void BuildArrows(engine::GameObject& root, UINormalGuide& form);

    // The open form, or null.
    static UINormalGuide* Current();

    // The entry points of everything else: each does nothing while the form is not open.
    static void SetGuidePointS(int key, engine::Vector3 point, bool autoClose);
    static void RemoveGuidePointS(int key);
    static void RemoveAllGuidePointS();
    static bool HadGuide();
    static void SetUIArrowActive(bool isActive);
    static void SetWorkerSleepGuidePoint(engine::Vector3 point, const std::string& workerName);
    static void StopWorkerSleepGuidePoint(const std::string& workerName);
    static void StartLineGuideS(ItemCollectType itemCollectType);
    static void StopLineGuideS();

    void AddNewGuidePoint(int key, engine::Vector3 point, bool autoClose);
    void RemoveGuidePoint(int key);
    void RemoveAllGuidePoint();
    void GuidePoint(int key, bool autoClose);
    void StopGuidePoint();
    // The world arrow (made on first need, in the world's scene).
    engine::Transform* GetGuideSceneTransf();
    // Degrees from the world's x axis towards its z axis, of `from` seen from `to` (−90 to 270).
    static float GetAngle(engine::Vector3 from, engine::Vector3 to);

    bool IsStop() const { return isStop; }
    int CurrentKey() const { return currentKey; }
    engine::Vector3 GuidePonit() const { return guidePonit; }
    const GuidePointTable& Points() const { return DicGuidePoints; }
    bool IsEdgeArrowShown() const;
    bool IsLineRunning() const { return isOpenSettlementClerkGuide; }

    engine::Ref<engine::ui::RectTransform> ArrowRectT;
    engine::Ref<engine::ui::RectTransform> RightPoint;
    engine::Ref<engine::ui::RectTransform> LeftPoint;

protected:
    // The overlay of the idle world shares its points with the world's anchors; a form of its own points
    // (the client order's) keeps them to itself.
    virtual bool SharesAnchors() const { return true; }
    void ShowSceneArrow();
    void HideSceneArrow();
    void OnInit(const framework::UserData& userData) override;
    void OnOpen(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;
    void OnUpdate(float elapsed, float realElapsed) override;

private:
    // Points the world put among the anchors since the last frame come in; points it took away go.
    void TakeAnchors();
    void UpdateLine(float elapsed);
    void EnsureLine();
    void AddDash();
    void HideLine();

    engine::Ref<engine::GameObject> GuideSceneTransf;
    engine::Ref<engine::Transform> arrowModel;
    engine::Tween arrowBob;
    engine::Vector3 guidePonit;
    bool isStop = true;
    int currentKey = -1;
    GuidePointTable DicGuidePoints;
    static inline std::string firstWokerSleepGuideName;
    // The dashes of the line, and how far along they have scrolled.
    engine::Ref<engine::GameObject> lineRoot;
    std::vector<engine::Ref<engine::LineRenderer>> dashes;
    float dashPhase = 0;
    bool isOpenSettlementClerkGuide = false;
    int settlementCollectType = 2;
    engine::TimerHandle timerCloseGuide;
};

} // namespace Quindle
