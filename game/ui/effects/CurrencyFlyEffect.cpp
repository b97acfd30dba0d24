// The currency flight: twenty pooled icons, each hidden for a short random delay, then growing as it jumps to
// a scatter point below the start, then falling into the counter.
#include "game/ui/effects/CurrencyFlyEffect.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/UIAtlasSprites.h"

namespace Quindle
{

// Flies a burst of icons to the counter registered for a currency and tracks how much of a reward
// has yet to land. CreatFlyAnimation and FlyReward each make a Batch for Launch, which takes icons
// from the pool and has DoAni animate them. Each flight ends by returning its icon and calling
// Batch::Land, which for a reward lowers the pending amount and tells the listeners. The icons'
// sequences share ownership of the batch, so its destructor settles whatever a cut-off flight
// left.
void FlyAnimationPrefab::SetType(int type)
{
    engine::ui::Image* icon = Icon.Get();
    if (!icon) return;
    switch (type)
    {
    case static_cast<int>(FlyType::Cash):
        icon->sprite = Cash;
        break;
    case static_cast<int>(FlyType::Daimond):
        icon->sprite = Diamond;
        break;
    case static_cast<int>(FlyType::Star):
        icon->sprite = Star;
        break;
    default:
        break;
    }
}

namespace
{
// Shared by the whole process rather than owned by an effect, so pending amounts and listeners
// outlast any one instance. Listener ids count up from 1 and are not reused.
struct Shown
{
    engine::Decimal pending[3];
    std::map<int, std::function<void(FlyType)>> listeners;
    int nextId = 1;
};
Shown& State()
{
    static Shown s;
    return s;
}
int Index(FlyType type)
{
    // Keeps a value outside the enum within the three slots: anything below 0 uses slot 0,
    // anything above 2 uses slot 2.
    return std::clamp(static_cast<int>(type), 0, 2);
}
// Where a transform is on the screen: the centre of a UI box, else its position (overlay canvases are in
// screen pixels).
engine::Vector3 ScreenPoint(const engine::Transform& t)
{
    if (const auto* rect = dynamic_cast<const engine::ui::RectTransform*>(&t))
    {
        // Two opposite corners give the centre wherever the pivot lies: (100, 40) and (200, 100)
        // give (150, 70).
        const auto c = rect->GetWorldCorners();
        return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f, 0};
    }
    return t.GetPosition();
}
// The scatter and the jump are in units of a tenth of the screen's height, so the burst looks the same on
// every screen.
float Unit()
{
    // A height of 1080 gives 108 pixels; the floor of 1 keeps the unit above zero when the screen
    // reports no height.
    return std::max(1, engine::Screen::Height()) / 10.0f;
}
} // namespace

// One call's icons. A reward's batch gives back what is still held on the counter when it goes, whether the
// last icon landed or the flight was cut short.
struct CurrencyFlyEffect::Batch
{
    FlyType type = FlyType::Cash;
    bool reward = false;
    engine::Decimal amount;
    engine::Decimal shown; // landed so far
    int reachCount = 0;
    std::function<void()> finish;

    void Land()
    {
        ++reachCount;
        if (reward)
        {
            // The share is the total due so far, and only its difference from what was shown is
            // released, so rounding errors do not add up. With twenty icons and 50 diamonds, the
            // third landing is due 7.5, cut to 7; 5 were shown after the second, so 2 are
            // released.
            engine::Decimal share = amount * engine::Decimal(reachCount) / engine::Decimal(IconsPerCall);
            if (type != FlyType::Cash)
                share = engine::Decimal::Round(share, 0, engine::MidpointRounding::ToZero);
            // The last icon brings the total to the exact amount, including any fraction the
            // rounding held back.
            if (reachCount >= IconsPerCall) share = amount;
            Release(share - shown);
        }
        // Runs after the release, so finish already sees the pending amount lowered. The test for
        // equality lets it run only once.
        if (reachCount == IconsPerCall && finish) finish();
    }
    void Release(const engine::Decimal& part)
    {
        // Small rewards have landings that release nothing: of 3 diamonds over twenty icons, the
        // first six round down to 0 and the seventh, at 1.05, releases 1. Listeners are not told
        // of the empty ones.
        if (part == engine::Decimal(0)) return;
        shown += part;
        engine::Decimal& p = State().pending[Index(type)];
        p -= part;
        if (p < engine::Decimal(0)) p = engine::Decimal(0);
        NotifyLanded(type);
    }
    ~Batch()
    {
        // Reached when the last sequence holding the batch is gone. If 8 of twenty icons brought
        // 40 of 100, the other 60 are released here; finish is not called on this path.
        if (reward && shown != amount) Release(amount - shown);
    }
};

void CurrencyFlyEffect::Awake()
{
    engine::GameObject* canvas = engine::ui::CreateRootCanvas("CurrencyFly", 30001);
    canvas->SetLayer(5);
    canvas->GetTransform().SetParent(&GetTransform(), false);
    m_canvas = canvas;
}

void CurrencyFlyEffect::OnDestroy()
{
    m_pool.clear();
}

void CurrencyFlyEffect::SetTarget(FlyType type, engine::Transform* target)
{
    m_targets[Index(type)] = target;
}

engine::Transform* CurrencyFlyEffect::Target(FlyType type) const
{
    return m_targets[Index(type)].Get();
}

engine::Decimal CurrencyFlyEffect::Pending(FlyType type)
{
    return State().pending[Index(type)];
}

int CurrencyFlyEffect::AddLandingListener(std::function<void(FlyType)> listener)
{
    Shown& s = State();
    s.listeners[s.nextId] = std::move(listener);
    return s.nextId++;
}

void CurrencyFlyEffect::RemoveLandingListener(int id)
{
    State().listeners.erase(id);
}

void CurrencyFlyEffect::NotifyLanded(FlyType type)
{
    // A listener may remove itself while it is told.
    std::vector<std::function<void(FlyType)>> copy;
    for (const auto& [id, l] : State().listeners)
        copy.push_back(l);
    // Because the copy is what runs, a listener removed by another one during this round is still
    // called, and one added now waits for the next landing.
    for (const auto& l : copy)
        if (l) l(type);
}

float CurrencyFlyEffect::Uniform(float lo, float hi)
{
    return std::uniform_real_distribution<float>(lo, hi)(m_random);
}

FlyAnimationPrefab* CurrencyFlyEffect::Spawn(FlyType type)
{
    engine::GameObject* canvas = m_canvas.Get();
    if (!canvas) return nullptr;
    FlyAnimationPrefab* icon = nullptr;
    // Pooled references can outlive their icons; dead ones are dropped until a live icon turns up
    // or the pool is empty.
    while (!m_pool.empty() && !icon)
    {
        icon = m_pool.back().Get();
        m_pool.pop_back();
    }
    if (!icon)
    {
        engine::GameObject* go = engine::ui::CreateUIObject("FlyAnimationPrefab", &canvas->GetTransform());
        engine::ui::RectOf(go).SetSizeDelta({96, 96});
        auto& image = go->AddComponent<engine::ui::Image>();
        image.raycastTarget = false;
        image.preserveAspect = true;
        icon = &go->AddComponent<FlyAnimationPrefab>();
        icon->Icon = &image;
        icon->Cash = UIAtlasSprites::Get("coin");
        icon->Diamond = UIAtlasSprites::Get("diamond");
        icon->Star = UIAtlasSprites::Get("star");
    }
    icon->GetGameObject().SetActive(true);
    icon->SetType(static_cast<int>(type));
    // A reused icon still has the random scale its last flight ended with.
    icon->GetTransform().SetLocalScale({1, 1, 1});
    return icon;
}

void CurrencyFlyEffect::Despawn(FlyAnimationPrefab& icon)
{
    icon.GetGameObject().SetActive(false);
    m_pool.emplace_back(&icon);
}

void CurrencyFlyEffect::CreatFlyAnimation(engine::Transform* creatTransf, FlyType type,
                                          std::function<void()> finish)
{
    auto batch = std::make_shared<Batch>();
    batch->type = type;
    batch->finish = std::move(finish);
    Launch(creatTransf, batch);
}

void CurrencyFlyEffect::Launch(engine::Transform* creatTransf, const std::shared_ptr<Batch>& batch)
{
    const FlyType type = batch->type;
    engine::Transform* target = Target(type);
    // FlyReward has already raised the pending amount by now, so landing every icon here gives it
    // back in full, and finish runs before this call returns.
    if (!creatTransf || !target)
    {
        // Nothing to fly between: the flight is over before it began.
        while (batch->reachCount < IconsPerCall)
            batch->Land();
        return;
    }
    // Both points are read once, so icons already launched head for where the counter was, even if
    // it moves meanwhile.
    const engine::Vector3 start = ScreenPoint(*creatTransf), to = ScreenPoint(*target);
    for (int i = 0; i < IconsPerCall; ++i)
    {
        FlyAnimationPrefab* icon = Spawn(type);
        if (!icon)
        {
            // An icon the pool cannot give still counts as landed, so the call still finishes.
            batch->Land();
            continue;
        }
        icon->GetTransform().SetPosition(start);
        DoAni(*icon, to, batch);
    }
}

void CurrencyFlyEffect::FlyReward(engine::Transform* from, FlyType type, const engine::Decimal& amount,
                                  const std::function<void()>& grant, std::function<void()> finish)
{
    // The grant comes before the pending amount rises and listeners are told. If it lifts a
    // balance from 100 to 150, the 50 then pending make balance less pending read 100 still, and
    // the landings count it up to 150.
    if (grant) grant();
    if (amount > engine::Decimal(0))
    {
        State().pending[Index(type)] += amount;
        NotifyLanded(type);
    }
    auto batch = std::make_shared<Batch>();
    batch->type = type;
    // A zero or negative amount still flies its icons and calls finish, but never touches the
    // pending amount.
    batch->reward = amount > engine::Decimal(0);
    batch->amount = amount;
    batch->finish = std::move(finish);
    Launch(from, batch);
}

void CurrencyFlyEffect::DoAni(FlyAnimationPrefab& icon, engine::Vector3 to,
                              const std::shared_ptr<Batch>& batch)
{
    engine::Transform& t = icon.GetTransform();
    const engine::Vector2 u = [this]
    {
        // A point inside the unit circle, drawn from the effect's own stream.
        for (;;)
        {
            // Points are drawn from the square around the circle and those outside are thrown
            // away, which spreads them evenly over the disc; about four in five draws are kept.
            const engine::Vector2 p{Uniform(-1, 1), Uniform(-1, 1)};
            if (p.SqrMagnitude() <= 1) return p;
        }
    }();
    const engine::Vector3 p = t.GetPosition();
    const float delay = Uniform(0, MaxDelay);
    const float s = Uniform(0.9f, 1.1f);
    const float unit = Unit();
    icon.GetGameObject().SetActive(false);
    ++m_flying;
    // The effect or an icon may be destroyed in mid-flight, so the callbacks hold references they
    // can test instead of bare pointers. The batch is held by shared_ptr to stay alive until the
    // last sequence lets go.
    const engine::Ref<CurrencyFlyEffect> self(this);
    const engine::Ref<FlyAnimationPrefab> ref(&icon);
    engine::Sequence seq = engine::Tweens::Sequence();
    // After the delay the growth and the jump run side by side, then the fall. With a unit of 108
    // and u = (0.5, -0.8) the icon lands 54 to the right and 43.2 below the start; fabs keeps the
    // scatter from going above it.
    seq.AppendInterval(delay)
        .AppendCallback(
            [ref]
            {
                if (ref) ref->GetGameObject().SetActive(true);
            })
        .Append(engine::DOScale(t, engine::Vector3{s, s, 1}, ScaleSeconds))
        .Join(engine::DOJump(t, {p.x + u.x * unit, p.y - std::fabs(u.y) * 0.5f * unit, p.z}, 0.5f * unit, 1,
                             JumpSeconds)
                  .SetEase(engine::Ease::OutCubic))
        .Append(engine::DOMove(t, to, FlySeconds).SetEase(engine::Ease::InCubic))
        .AppendCallback(
            [self, ref, batch]
            {
                if (CurrencyFlyEffect* fx = self.Get())
                {
                    --fx->m_flying;
                    if (FlyAnimationPrefab* i = ref.Get()) fx->Despawn(*i);
                }
                // Outside the check on the effect, so the reward is counted even when the effect
                // has gone.
                batch->Land();
            });
    seq.SetTarget(t);
}

void FlyTarget::OnEnable()
{
    // With several counters for one currency, the one enabled last receives the icons.
    if (CurrencyFlyEffect* fx = CurrencyFlyEffect::Instance()) fx->SetTarget(type, &GetTransform());
}

void FlyTarget::OnDisable()
{
    if (!CurrencyFlyEffect::HasInstance()) return;
    CurrencyFlyEffect* fx = CurrencyFlyEffect::Instance();
    // Clears the slot only while it still points here; a counter enabled since then keeps its
    // registration.
    if (fx && fx->Target(type) == &GetTransform()) fx->SetTarget(type, nullptr);
}

} // namespace Quindle
