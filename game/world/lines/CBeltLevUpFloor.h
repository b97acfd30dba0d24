// The round pad beside an upgradable belt: it shows the line's level and goods, glows while the player can
// afford something for the line, and opens the line's upgrade screen once the player has stood on it for a
// second. Also the per-level colours of porters, fences, truck beds and trucks.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/physics/Collider.h"
#include "engine/time/TimerService.h"
#include "game/core/EventArg.h"
#include "game/core/Singleton.h"

namespace engine
{
class FillRenderer;
class Renderer2D;
class TextRenderer2D;
} // namespace engine

namespace Quindle
{

class ConveyorBelt;

class CBeltLevUpFloor : public engine::Component, public engine::TriggerListener
{
public:
    static constexpr float NotCounting = 10000;

    engine::Ref<ConveyorBelt> conveyorBeltOwner;
    engine::Ref<engine::FillRenderer> RenderFillpercentage;
    engine::Ref<engine::TextRenderer2D> textMeshPro;
    engine::Ref<engine::Renderer2D> goodsIcon;
    engine::Ref<engine::Transform> LevelUpParticle;
    float m_OpenLevUpUiTime = 1;
    float m_CountTime = NotCounting;
    bool m_isCanTriggle = true;

    void InitCBeltManager(ConveyorBelt& belt);
    void UpdateGoodsIcon();
    void LevUp();
    void OnCurrencyChange(const EventArgList& args);
    void OnBeltLevelUp(const EventArgList& args);
    void TriggerComplete();
    // Whether the glow is on (something of the line can be bought).
    bool IsGlowing() const;
    // The glow's rule, on its own.
    bool CanAffordSomething() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void SetAngle(float degrees);
    void SetLabel();
    void StopListening();

    engine::TimerHandle loadingTimer;
    bool m_listening = false;
};

enum class LevelColorType
{
    RecruitmentPorter = 0,
    SettlementFench = 1,
    SettlementPiece = 2,
    SettlementCar = 3,
};

class LevelColorMgr : public Singleton<LevelColorMgr>
{
public:
    static inline const engine::Color Grey{0.5f, 0.5f, 0.5f, 1};
    // The colour of the column for the player's current level; grey when it does not parse.
    engine::Color GetColor(LevelColorType type) const;
    // "#RRGGBB", "#RRGGBBAA", "#RGB" or a basic colour name; false (and `out` untouched) otherwise.
    static bool ParseHtmlColor(const std::string& text, engine::Color& out);
};

} // namespace Quindle
