// The belt's level-up pad and the level colours.
#include "game/world/lines/CBeltLevUpFloor.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/BillboardRenderer.h"
#include "engine/scene2d/FillRenderer.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRCBeltAiPorterAndOverseer.h"
#include "game/datatables/DRLevelColorConfig.h"
#include "game/economy/CBeltLevelProxy.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/UserProxy.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/lines/CBeltUpgradeHelper.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/media/WorldArt.h"

namespace Quindle
{

namespace
{
// Runs the pad on two parallel clocks started by the player's entry: a one-shot timer that ends in
// TriggerComplete and opens the upgrade screen, and m_CountTime, from which Update draws the
// filling ring. Leaving or hiding the pad stops both. The glow is separate: currency, diamond and
// belt events arrive through listeners registered in Start, and the glow object is switched by the
// result of CanAffordSomething. The line must be bound with InitCBeltManager first; until then the
// label shows level 1 and the glow stays off. The colour half shares no state with the pad and
// turns a text from the level table into a colour, with grey as the fallback.
int UserLevel()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->Level() : 1;
}

bool IsPlayer(engine::Collider& other)
{
    return other.GetGameObject().CompareTag("Player");
}
} // namespace

// Sets the label only; the goods icon stays as it is until UpdateGoodsIcon is called.
void CBeltLevUpFloor::InitCBeltManager(ConveyorBelt& belt)
{
    conveyorBeltOwner = &belt;
    SetLabel();
}

void CBeltLevUpFloor::SetLabel()
{
    ConveyorBelt* belt = conveyorBeltOwner.Get();
    if (engine::TextRenderer2D* text = textMeshPro.Get())
        text->text = "LV." + std::to_string(belt ? belt->GetLevel() : 1);
}

void CBeltLevUpFloor::UpdateGoodsIcon()
{
    ConveyorBelt* belt = conveyorBeltOwner.Get();
    engine::Renderer2D* icon = goodsIcon.Get();
    if (!belt || !icon) return;
    const std::string name =
        CBeltUpgradeHelper::Instance().GetLevelPicName(UpgradeCellType::CBelt, belt->GetLevel(), belt);
    // The slot is a pointer into the renderer, so writing through it swaps the picture in place. A
    // renderer that gives no slot keeps its looks.
    if (engine::SpritePtr* slot = icon->SpriteSlot()) *slot = WorldArt::Get(name);
}

void CBeltLevUpFloor::LevUp()
{
    SetLabel();
}

// Cash and diamonds share one handler because the glow depends on both. The handler ignores its
// arguments, so the closing call with an empty list simply works out the first glow.
void CBeltLevUpFloor::Start()
{
    EventManager& events = EventManager::Instance();
    events.AddEventListener(Constant::Event::CurrencyChange,
                            EventManager::EventDelegate::Bind<&CBeltLevUpFloor::OnCurrencyChange>(this));
    events.AddEventListener(Constant::Event::DiamondChange,
                            EventManager::EventDelegate::Bind<&CBeltLevUpFloor::OnCurrencyChange>(this));
    events.AddEventListener(Constant::Event::BeltUpgraded,
                            EventManager::EventDelegate::Bind<&CBeltLevUpFloor::OnBeltLevelUp>(this));
    m_listening = true;
    OnCurrencyChange({});
}

// Each removal has to bind the same method and object as its registration in Start. The flag makes
// a second call, or a call on a pad whose Start never ran, do nothing.
void CBeltLevUpFloor::StopListening()
{
    if (!m_listening) return;
    m_listening = false;
    EventManager& events = EventManager::Instance();
    events.RemoveEventListener(Constant::Event::CurrencyChange,
                               EventManager::EventDelegate::Bind<&CBeltLevUpFloor::OnCurrencyChange>(this));
    events.RemoveEventListener(Constant::Event::DiamondChange,
                               EventManager::EventDelegate::Bind<&CBeltLevUpFloor::OnCurrencyChange>(this));
    events.RemoveEventListener(Constant::Event::BeltUpgraded,
                               EventManager::EventDelegate::Bind<&CBeltLevUpFloor::OnBeltLevelUp>(this));
}

void CBeltLevUpFloor::OnDestroy()
{
    StopListening();
    if (loadingTimer) loadingTimer->Cancel();
}

// Until Start has run, m_listening is false and the first glow is left to Start.
void CBeltLevUpFloor::OnEnable()
{
    GetTransform().SetEulerAngles({0, 145, 0});
    // The glow may be out of date after the pad was hidden.
    if (m_listening) OnCurrencyChange({});
}

// Drops a count in progress, so a hidden pad can't open the screen. It also disarms the pad: after
// it is shown again, an entry counts only once OnTriggerExit has armed it.
void CBeltLevUpFloor::OnDisable()
{
    m_isCanTriggle = false;
    if (loadingTimer) loadingTimer->Cancel();
    loadingTimer.reset();
    m_CountTime = NotCounting;
    SetAngle(0);
}

void CBeltLevUpFloor::SetAngle(float degrees)
{
    if (engine::FillRenderer* ring = RenderFillpercentage.Get())
        ring->GetMaterial().SetFloat(engine::FillRenderer::AngleProperty, degrees);
}

// Only draws; the screen is opened by the timer. NotCounting (10000) lies far above the one second
// needed, so an idle pad returns at once. At 0.25 s the ring stands at 90 degrees. The last step
// may overshoot, say to 1.01 s, and the clamp holds it at 360 before the next frame stops
// counting.
void CBeltLevUpFloor::Update()
{
    if (m_CountTime > m_OpenLevUpUiTime) return;
    m_CountTime += engine::Time::DeltaTime();
    SetAngle(std::min(m_CountTime / m_OpenLevUpUiTime, 1.0f) * 360);
}

void CBeltLevUpFloor::OnTriggerEnter(engine::Collider& other)
{
    if (!IsPlayer(other) || !m_isCanTriggle) return;
    m_CountTime = 0;
    // Disarmed until an exit, so further entries during the count don't restart it, and a player
    // who stays on the pad after the screen has opened doesn't open it again.
    m_isCanTriggle = false;
    SetAngle(0);
    if (loadingTimer) loadingTimer->Cancel();
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    // The callback holds a reference it can test instead of a bare pointer, as the pad may be gone
    // when the second is over.
    engine::Ref<CBeltLevUpFloor> self(this);
    engine::TimerService::Options options;
    options.owner = this;
    loadingTimer = e->Timers().Register(
        m_OpenLevUpUiTime,
        [self]
        {
            if (CBeltLevUpFloor* f = self.Get()) f->TriggerComplete();
        },
        options);
}

// Arms the pad for the next entry. A player who steps off before the second is up cancels the
// timer, so nothing opens.
void CBeltLevUpFloor::OnTriggerExit(engine::Collider& other)
{
    m_isCanTriggle = true;
    if (IsPlayer(other))
    {
        if (loadingTimer) loadingTimer->Cancel();
        loadingTimer.reset();
    }
    m_CountTime = NotCounting;
    SetAngle(0);
}

void CBeltLevUpFloor::TriggerComplete()
{
    // Timer and frame steps don't meet exactly, so the ring is set full here. With NotCounting,
    // Update leaves it full until the player steps off.
    SetAngle(360);
    m_CountTime = NotCounting;
    loadingTimer.reset();
    // A screen that opened by itself while the pad filled stays in front: the upgrade waits for another step.
    if (UIComponentExtend::IsDialogShown()) return;
    if (ConveyorBelt* belt = conveyorBeltOwner.Get())
        CBeltUpgradeHelper::Instance().OpenUpgradeDialog(belt->buildingId, ProductLineUpgradeFromType::touch,
                                                         CBeltUpgradeRedPointGuideType::Null);
}

void CBeltLevUpFloor::OnBeltLevelUp(const EventArgList&)
{
    UpdateGoodsIcon();
}

// True when at least one of three purchases is open and affordable: the belt's next level, the
// next porter level or the next overseer level. A missing line or proxy gives false, and so does
// player level 1, which is also what UserLevel reports when there is no user.
bool CBeltLevUpFloor::CanAffordSomething() const
{
    ConveyorBelt* belt = conveyorBeltOwner.Get();
    CBeltLevelProxy* levels = ProxyManager::Get<CBeltLevelProxy>();
    const ItemProxy* items = ProxyManager::Get<ItemProxy>();
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    if (!belt || !levels || !items || !user || UserLevel() == 1) return false;
    const CBeltUpgradeHelper& rules = CBeltUpgradeHelper::Instance();
    const engine::Decimal cash = items->ItemDecimalCount(ItemProxy::CashId);
    const int diamonds = user->Diamond();
    const CBLevelData& data = levels->GetCBLevelData(belt->buildingId);
    // At the highest level the price is not even asked for. The result counts only if the line has
    // a belt upgrade at all, which is checked at the end.
    const bool beltTest = data.CBeltBuildingLev < levels->GetCbeltLevelMax() &&
                          cash >= rules.UpgradePrice(belt->buildingId, belt->TrueProductOfLine());
    // An agent's row is paid in diamonds (a negative cost) or cash; a free row never glows. Agents whose
    // units the world cannot make yet are not offered.
    const auto agentTest = [&](int level, bool overseer)
    {
        if (!UnitCreator::Instance().CanMake(overseer ? MadeUnit::BeltOverseer : MadeUnit::BeltPorter))
            return false;
        // The row of the next level holds the price of reaching it. No row means there is nothing
        // further to buy.
        const DRCBeltAiPorterAndOverseer* row = levels->GetPorterOrOverseerData(level + 1, belt->buildingId);
        if (!row) return false;
        const double cost = overseer ? row->OverseerCostValue() : row->AiPorterCostValue();
        // The sign picks the currency: a cost of -50 asks for 50 diamonds, so 60 diamonds pass and
        // 40 do not.
        if (cost < 0) return diamonds >= static_cast<int>(-cost);
        if (cost > 0)
            return cash >= engine::Decimal(levels->GetNextPorterLevelUpCostNum(level, belt->buildingId));
        return false;
    };
    const bool porterTest = agentTest(data.CBeltAIPorterLev, false);
    const bool overseerTest = agentTest(data.CBeltOverseerLev, true);
    if (rules.HasCBeltUpgrade(belt->buildingId)) return beltTest || porterTest || overseerTest;
    return porterTest || overseerTest;
}

void CBeltLevUpFloor::OnCurrencyChange(const EventArgList&)
{
    if (engine::Transform* glow = LevelUpParticle.Get())
        glow->GetGameObject().SetActive(CanAffordSomething());
}

// Reads the switch as last set by OnCurrencyChange and works nothing out anew; CanAffordSomething
// gives the present answer.
bool CBeltLevUpFloor::IsGlowing() const
{
    const engine::Transform* glow = LevelUpParticle.Get();
    return glow && glow->GetGameObject().ActiveSelf();
}

// ---- Colours

bool LevelColorMgr::ParseHtmlColor(const std::string& text, engine::Color& out)
{
    // White space is dropped anywhere in the text, not just at the ends, and letters become lower
    // case: " #FF 80aa" is read as "#ff80aa". The casts are needed because the character functions
    // are undefined for negative char values.
    std::string s;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            s.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    static const std::pair<const char*, engine::Color> names[] = {
        {"white", engine::Color::white()},
        {"black", engine::Color(0, 0, 0, 1)},
        {"red", engine::Color(1, 0, 0, 1)},
        {"green", engine::Color(0, 1, 0, 1)},
        {"blue", engine::Color(0, 0, 1, 1)},
        {"yellow", engine::Color(1, 0.92f, 0.016f, 1)},
        {"grey", Grey},
        {"gray", Grey}};
    for (const auto& [name, colour] : names)
        if (s == name)
        {
            out = colour;
            return true;
        }
    // The length is tested first, so an empty text never reaches s[0].
    if (s.size() < 2 || s[0] != '#') return false;
    const std::string hex = s.substr(1);
    // Checked before any conversion because std::stoi throws on text that doesn't start with a
    // digit and stops silently at a bad one later on.
    if (!std::all_of(hex.begin(), hex.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return false;
    // Positions count from after the '#'. A single digit stands for itself doubled, which is a
    // multiplication by 17: 'f' gives 15 * 17 = 255 and '8' gives 136, the same as "88".
    const auto byte = [&hex](std::size_t at, std::size_t len)
    {
        const int v = std::stoi(hex.substr(at, len), nullptr, 16);
        return len == 1 ? v * 17 : v;
    };
    if (hex.size() == 3 || hex.size() == 4)
    {
        // "#f80" becomes 255, 136, 0 and, without a fourth digit, full opacity at 255.
        out = engine::Color::FromBytes(static_cast<std::uint8_t>(byte(0, 1)),
                                       static_cast<std::uint8_t>(byte(1, 1)),
                                       static_cast<std::uint8_t>(byte(2, 1)),
                                       static_cast<std::uint8_t>(hex.size() == 4 ? byte(3, 1) : 255));
        return true;
    }
    if (hex.size() == 6 || hex.size() == 8)
    {
        out = engine::Color::FromBytes(static_cast<std::uint8_t>(byte(0, 2)),
                                       static_cast<std::uint8_t>(byte(2, 2)),
                                       static_cast<std::uint8_t>(byte(4, 2)),
                                       static_cast<std::uint8_t>(hex.size() == 8 ? byte(6, 2) : 255));
        return true;
    }
    // Any other number of digits, such as 5 or 7, ends here with `out` not written.
    return false;
}

// Grey also stands in when there is no user, no table or no row for the player's level.
engine::Color LevelColorMgr::GetColor(LevelColorType type) const
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const auto* table = user ? user->levelColorConfigTable : nullptr;
    const DRLevelColorConfig* row = table ? table->GetDataRow(user->Level()) : nullptr;
    if (!row) return Grey;
    // Stays null for a value outside the four columns, which then ends in grey below.
    const std::string* text = nullptr;
    switch (type)
    {
    case LevelColorType::RecruitmentPorter:
        text = &row->RecruitmentPorter();
        break;
    case LevelColorType::SettlementFench:
        text = &row->SettlementFench();
        break;
    case LevelColorType::SettlementPiece:
        text = &row->SettlementPiece();
        break;
    case LevelColorType::SettlementCar:
        text = &row->SettlementCar();
        break;
    }
    engine::Color c = Grey;
    if (!text || !ParseHtmlColor(*text, c)) return Grey;
    return c;
}

} // namespace Quindle
