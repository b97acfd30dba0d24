// The flights: the multi-icon bursts of coins and diamonds, the pictures in their star or booster trails,
// the bought booster, the moves trail, and the templates they clone.
#include "game/ui/widgets/TrailEffectUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/scene2d/ParticleSystem.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIParticles.h"
#include "game/core/CoroutineHelper.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/ui/UIDepth.h"

namespace Quindle
{

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace
{
TrailEffectUI::PictureSource& Source()
{
    // Built at first use and returned by reference, so SetPictureSource fills the same slot that
    // Picture reads, whichever of them runs first.
    static TrailEffectUI::PictureSource s;
    return s;
}
// A slot: the screens stand below the sounds that play it, which start-up hands in as the framework starts.
std::function<void(const std::string&)>& SoundPlayer()
{
    // Empty until SetSoundPlayer is called, which is why the flights test it before playing.
    static std::function<void(const std::string&)> s;
    return s;
}

// Where a transform is on the screen: the centre of a UI box, else its position (the flights' canvas is in
// screen pixels).
Vector3 ScreenCentre(const engine::Transform& t)
{
    if (const auto* rect = dynamic_cast<const engine::ui::RectTransform*>(&t))
    {
        // Corners 0 and 2 lie opposite each other, so their mean is the centre whatever the pivot.
        // The position of the transform would be the pivot's place instead.
        const auto c = rect->GetWorldCorners();
        return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f, 0};
    }
    return t.GetPosition();
}

// One world unit of the flights' paths: a tenth of the screen's height, so a burst looks the same on every
// screen.
float Unit()
{
    // On a screen 1920 pixels high a unit is 192 pixels. The floor of 1 keeps the unit above zero
    // if no height is known.
    return static_cast<float>(std::max(1, engine::Screen::Height())) / 10.0f;
}

UIDepth* DepthOf(engine::Transform* t)
{
    // Null both for a missing transform and for one without the component; the flights then leave
    // the sorting order alone.
    return t ? t->GetGameObject().GetComponent<UIDepth>() : nullptr;
}

// Emitters stop emitting; what they let out fades on its own time.
int StopEmitters(GameObject& root)
{
    // Inactive children are included. The count returned tells ShowPicture whether the trail has
    // particles that need time to fade.
    const std::vector<engine::ParticleSystem*> systems =
        root.GetComponentsInChildren<engine::ParticleSystem>(true);
    for (engine::ParticleSystem* p : systems)
        p->Stop();
    return static_cast<int>(systems.size());
}

void DestroyRef(const engine::Ref<GameObject>& go)
{
    // The object may have gone with its parent before the timeline ends, in which case the
    // reference is empty and there is nothing to destroy.
    if (go) engine::Destroy(go.Get());
}

// ---- The looks: each template is registered as an object template, so its clones are built afresh.

std::unique_ptr<engine::Transform> RectRoot()
{
    // Handed to the template registry as the maker of each root, since the builders size their
    // root through RectOf and need a rect transform there.
    return std::make_unique<engine::ui::RectTransform>();
}

GameObject& UiChild(GameObject& parent, const std::string& name, Vector2 size)
{
    GameObject* go = engine::ui::CreateUIObject(name, &parent.GetTransform());
    engine::ui::RectOf(*go).SetSizeDelta(size);
    return *go;
}

engine::ui::Image& Sprite(GameObject& parent, const std::string& name, const char* sprite, Vector2 size,
                          Color tint = Color::white())
{
    GameObject& go = UiChild(parent, name, size);
    auto& image = go.AddComponent<engine::ui::Image>();
    // A null name leaves the image without a sprite. The picture holders are made this way and get
    // theirs from Picture when they are first flown.
    if (sprite) image.sprite = UIAtlasSprites::Get(sprite);
    image.preserveAspect = true;
    // The flights pass over live screens, so their images must not catch the taps meant for what
    // lies below.
    image.raycastTarget = false;
    image.color = tint;
    return image;
}

// A glowing tail left behind where its holder has been (particles stay where they were let out).
engine::ParticleSystem& Tail(GameObject& parent, const char* sprite, Color head, Color tail, float size,
                             float rate, float life,
                             engine::render::BlendMode blend = engine::render::BlendMode::Alpha)
{
    GameObject& go = UiChild(parent, "Tail", {10, 10});
    auto& p = go.AddComponent<engine::ParticleSystem>();
    p.sprite = UIAtlasSprites::Get(sprite);
    p.loop = true;
    p.duration = 1;
    p.rateOverTime = rate;
    // Lifetimes spread over the upper 30 percent: a life of 0.45 gives 0.315 to 0.45 seconds, so
    // the tail frays out instead of ending in a hard edge.
    p.startLifetime = {life * 0.7f, life};
    p.startSpeed = {0, 24};
    p.startSize = {size * 0.7f, size};
    p.startRotation = {0, 360};
    p.angularVelocity = {-180, 180};
    p.startColor = head;
    p.endColor = tail;
    p.shape = engine::ParticleShape::Sphere;
    p.radius = size * 0.15f;
    // The cap stays above what the tails here need. The densest, 150 a second for at most 0.35
    // seconds, has about 52 alive at once.
    p.maxParticles = 96;
    // Blended, not added: a tail shows over the light cards of the dialogs as over the dark board.
    p.blend = blend;
    p.sizeOverLifetime = engine::AnimationCurve::Linear(0, 1, 1, 0.2f);
    // Both the drawing and the simulation are set to world space. If only one were, the particles
    // would be drawn away from where they were let out. FitTails picks out the systems to rescale
    // by the second flag.
    go.AddComponent<engine::ui::UIParticles>().worldSpace = true;
    p.simulateInWorldSpace = true;
    return p;
}

// A one-shot spray of glints that plays whenever its object is shown.
engine::ParticleSystem& Spray(GameObject& parent, const char* name, const char* sprite, Color from, Color to,
                              int count, engine::MinMax speed, engine::MinMax size, float gravity)
{
    GameObject& go = UiChild(parent, name, {10, 10});
    auto& p = go.AddComponent<engine::ParticleSystem>();
    p.sprite = UIAtlasSprites::Get(sprite);
    p.loop = false;
    p.duration = 0.1f;
    // Everything is let out at time 0 and the system doesn't loop, so one showing gives exactly
    // one spray.
    p.bursts = {engine::ParticleBurst{0, count}};
    p.startLifetime = {0.45f, 0.8f};
    p.startSpeed = speed;
    p.startSize = size;
    p.startRotation = {0, 360};
    p.angularVelocity = {-240, 240};
    p.startColor = from;
    p.endColor = to;
    p.gravity = gravity;
    p.drag = 2.5f;
    p.shape = engine::ParticleShape::Sphere;
    // Slightly above the burst, so no glint of it is dropped: a spray of 8 allows 12.
    p.maxParticles = count + 4;
    p.blend = engine::render::BlendMode::Additive;
    p.sizeOverLifetime = engine::AnimationCurve::Linear(0, 1, 1, 0.3f);
    go.AddComponent<engine::ui::UIParticles>();
    return p;
}
} // namespace

// A burst: its glints spray and its ring swells and fades each time it is shown.
class TrailBurst : public engine::Component
{
public:
    // Set by BuildBurst once the images exist. Being references, they read as null before that or
    // when an image is gone.
    engine::Ref<engine::ui::Image> ring, flash;
    float ringScale = 1.3f;

protected:
    void OnEnable() override
    {
        // The ring grows from 0.3 to ringScale in 0.4 seconds, while the flash is over after 0.25.
        // An empty reference is passed over, so the component may be enabled before its images are
        // set.
        if (engine::ui::Image* r = ring.Get()) Swell(*r, 0.3f, ringScale, 0.4f);
        if (engine::ui::Image* f = flash.Get()) Swell(*f, 0.5f, 1.1f, 0.25f);
    }

private:
    static void Swell(engine::ui::Image& image, float from, float to, float seconds)
    {
        engine::Transform& t = image.GetTransform();
        // Tweens left from an earlier showing would pull against the new ones. The two calls match
        // the two targets set below: the scale belongs to the transform, the fade to the image.
        engine::Tweens::Kill(t);
        engine::Tweens::Kill(image);
        // An earlier showing ended large and at alpha 0, so both values are put back before the
        // new tweens start from them.
        t.SetLocalScale({from, from, 1});
        image.color.a = 1;
        engine::DOScale(t, to, seconds).SetEase(engine::Ease::OutCubic).SetTarget(t);
        engine::DOFade(image, 0.0f, seconds).SetEase(engine::Ease::InQuad).SetTarget(image);
    }
};

namespace
{
void BuildBurst(GameObject& root, Color light, Color deep, float size)
{
    engine::ui::RectOf(root).SetSizeDelta({size, size});
    // The component goes on the root, the object that is switched on at arrival, so that showing
    // the root runs its OnEnable.
    auto& burst = root.AddComponent<TrailBurst>();
    // Light enough that the bursts of eight icons landing one after another stay a sparkle, not a blot.
    burst.flash = &Sprite(root, "Flash", "trail_glow", {size, size}, light.WithAlpha(0.7f));
    burst.ring = &Sprite(root, "Ring", "trail_ring", {size, size}, deep);
    // The glints end in their own colour at alpha 0. Fading to a plain transparent black would
    // darken them on the way out.
    Spray(root, "Glints", "spark", light, deep.WithAlpha(0), 8, {200, 420}, {20, 34}, 260);
    Spray(root, "Stars", "confetti", Color::white(), light.WithAlpha(0), 3, {140, 300}, {24, 36}, 120);
}

// A currency icon in flight: its tail behind it, the icon on top; `mesh` names the child that spins (the
// icon alone for the extra-coin flight).
void BuildFlyingIcon(GameObject& root, const char* sprite, Color head, Color tail, bool meshChild)
{
    engine::ui::RectOf(root).SetSizeDelta({96, 96});
    // The icon starts at 0.6 of its size and the flight scales it up to 1, so a flight that left
    // out that tween would show small icons to the end.
    root.GetTransform().SetLocalScale({0.6f, 0.6f, 1});
    // Few and soft: sixteen icons of a win fly at once, each trailing some twenty glows.
    Tail(root, "trail_glow", head.WithAlpha(0.9f), tail, 90, 64, 0.3f);
    Tail(root, "spark", Color::white(), head.WithAlpha(0), 26, 16, 0.4f, engine::render::BlendMode::Additive);
    // ShowMultiObj looks the child up by the name "Mesh" to spin it alone. Renaming it here would
    // make the whole icon turn, tails included.
    engine::ui::Image& icon = Sprite(root, meshChild ? "Mesh" : "Icon", sprite, {96, 96});
    (void)icon;
}

void BuildTrail(GameObject& root, Color head, Color tail, const char* glint)
{
    // The glow is added after the tails, and the flown picture is parented later still, so the
    // picture comes last among the children.
    engine::ui::RectOf(root).SetSizeDelta({120, 120});
    Tail(root, "trail_glow", head, tail, 90, 60, 0.45f);
    Tail(root, glint, Color::white(), head.WithAlpha(0), 40, 26, 0.6f);
    Sprite(root, "Glow", "trail_glow", {180, 180}, head.WithAlpha(0.85f));
}

void BuildStepTrail(GameObject& root)
{
    // A spent move leaves the counter as a golden comet and lands on the candy it turns special.
    engine::ui::RectOf(root).SetSizeDelta({60, 60});
    // Both tails fade to an alpha of 0 and are additive, so overlapping particles brighten the
    // comet instead of covering its head.
    const Color gold = Color::FromBytes(255, 200, 60), orange = Color::FromBytes(255, 120, 20);
    Tail(root, "trail_glow", gold.WithAlpha(0.95f), orange.WithAlpha(0), 110, 150, 0.35f,
         engine::render::BlendMode::Additive);
    Tail(root, "spark", Color::white(), gold.WithAlpha(0), 40, 40, 0.45f,
         engine::render::BlendMode::Additive);
    Sprite(root, "Head", "trail_glow", {150, 150}, gold.WithAlpha(0.9f));
    Sprite(root, "Spark", "spark", {80, 80});
}

const Color Gold = Color::FromBytes(255, 214, 90), GoldDeep = Color::FromBytes(255, 150, 30);
const Color Cyan = Color::FromBytes(150, 235, 255), CyanDeep = Color::FromBytes(40, 150, 255);
const Color Violet = Color::FromBytes(230, 170, 255), VioletDeep = Color::FromBytes(160, 80, 255);
// The tails are deeper than the bursts, to be seen over the dialogs' cream cards.
const Color TailGold = Color::FromBytes(255, 176, 30), TailCyan = Color::FromBytes(70, 180, 255);

// One entry pairs the path a template is cloned by with the function that builds its children onto
// an empty root.
struct TemplateSpec
{
    const char* path;
    std::function<void(GameObject&)> build;
};

const std::vector<TemplateSpec>& Specs()
{
    // The paths must match those BuildTemplates asks for, letter by letter. The bursts for single
    // pictures are 220 wide and those for currency icons 150, since several of the latter go off
    // in one flight.
    static const std::vector<TemplateSpec> specs = {
        {"UI/TrailEffect/BoomCoin", [](GameObject& r) { BuildBurst(r, Gold, GoldDeep, 150); }},
        {"UI/TrailEffect/BoomDiamond", [](GameObject& r) { BuildBurst(r, Cyan, CyanDeep, 150); }},
        {"UI/TrailEffect/BoomBooster", [](GameObject& r) { BuildBurst(r, Violet, VioletDeep, 220); }},
        {"UI/TrailEffect/StarBurst",
         [](GameObject& r) { BuildBurst(r, Gold, Color::FromBytes(255, 120, 60), 220); }},
        {"UI/TrailEffect/TrailGotCoin",
         [](GameObject& r) { BuildFlyingIcon(r, "coin", TailGold, GoldDeep.WithAlpha(0), false); }},
        {"UI/TrailEffect/TrailGotDiamond",
         [](GameObject& r) { BuildFlyingIcon(r, "diamond", TailCyan, CyanDeep.WithAlpha(0), false); }},
        {"UI/TrailEffect/TrailExtraDiamond",
         [](GameObject& r) { BuildFlyingIcon(r, "diamond", TailCyan, CyanDeep.WithAlpha(0), true); }},
        {"UI/TrailEffect/TrailCoinObj",
         [](GameObject& r) { BuildFlyingIcon(r, "coin", TailGold, GoldDeep.WithAlpha(0), true); }},
        {"UI/TrailEffect/TrailBooster",
         [](GameObject& r) { BuildTrail(r, Violet, VioletDeep.WithAlpha(0), "confetti"); }},
        {"UI/TrailEffect/StarTrail",
         [](GameObject& r) { BuildTrail(r, Gold, GoldDeep.WithAlpha(0), "spark"); }},
        {"UI/TrailEffect/StepTrail", BuildStepTrail},
    };
    return specs;
}

void RegisterTemplates()
{
    // The registry is shared by the whole program while Awake runs for each component, so the flag
    // makes a second effect reuse the first registration.
    static bool done = false;
    if (done) return;
    done = true;
    for (const TemplateSpec& spec : Specs())
        engine::Templates::Register(spec.path, spec.build, RectRoot);
}

// A clone of a template under `parent`, hidden as the template is.
GameObject* Clone(const GameObject* original, engine::Transform* parent)
{
    // A missing template gives null instead of an error; the callers count that icon out or finish
    // the flight at once.
    return original ? engine::Instantiate(*original, parent) : nullptr;
}

// A copy of a picture under `parent`, as large on the screen as the picture: its image and those of its
// parts (a skin is drawn from several), each where it stands in the picture.
void CopyImage(const GameObject& from, GameObject& to)
{
    // A part without an image is a mere holder and stays without one, but CopyParts still goes on
    // to its children.
    const auto* image = from.GetComponent<engine::ui::Image>();
    if (!image) return;
    auto& copy = to.AddComponent<engine::ui::Image>();
    copy.sprite = image->sprite;
    copy.color = image->color;
    copy.type = image->type;
    copy.preserveAspect = image->preserveAspect;
    copy.raycastTarget = false;
}

void CopyRect(const GameObject& from, GameObject& to)
{
    // Without a rect on the source the copy keeps its defaults. RectOf is called on the copy in
    // either case.
    const auto* src = from.GetComponent<engine::ui::RectTransform>();
    auto& dst = engine::ui::RectOf(to);
    if (!src) return;
    // Size and position are measured from the anchors and the pivot, so all of them have to be
    // copied for a part to stand where it stood.
    dst.SetAnchorMin(src->GetAnchorMin());
    dst.SetAnchorMax(src->GetAnchorMax());
    dst.SetPivot(src->GetPivot());
    dst.SetSizeDelta(src->GetSizeDelta());
    dst.SetAnchoredPosition(src->GetAnchoredPosition());
    dst.SetLocalRotation(src->GetLocalRotation());
    dst.SetLocalScale(src->GetLocalScale());
}

void CopyParts(const GameObject& from, GameObject& to)
{
    const engine::Transform& t = from.GetTransform();
    for (int i = 0; i < t.GetChildCount(); ++i)
    {
        const GameObject& part = t.GetChild(i)->GetGameObject();
        // A child without a rect is left out together with everything below it.
        if (!part.GetComponent<engine::ui::RectTransform>()) continue;
        GameObject* copy = engine::ui::CreateUIObject(part.GetName(), &to.GetTransform());
        CopyRect(part, *copy);
        CopyImage(part, *copy);
        CopyParts(part, *copy);
        // Each part takes over its own active flag, so parts switched off in the picture stay
        // hidden in the copy.
        copy->SetActive(part.ActiveSelf());
    }
}

// Builds the copy from plain images, so no behaviour of the original comes along. The root takes
// only the size: its anchors and position belong to its old parent and would misplace it in the
// flight.
GameObject* ClonePicture(const GameObject& picture, engine::Transform& parent, bool keepActive)
{
    GameObject* go = engine::ui::CreateUIObject(picture.GetName(), &parent);
    auto& rect = engine::ui::RectOf(*go);
    if (const auto* src = picture.GetComponent<engine::ui::RectTransform>())
        rect.SetSizeDelta(src->GetSizeDelta());
    // With the pivot in the middle, setting the position places the picture's centre, which is
    // what ScreenCentre returns for both ends of a flight.
    rect.SetPivot({0.5f, 0.5f});
    const float on = std::fabs(parent.GetLossyScale().y);
    // Makes up for the difference between the two parents: a picture seen at 1.5 under a parent
    // seen at 0.75 gets a local scale of 2. A parent with no scale falls back to 1 and avoids
    // dividing by zero.
    const float scale = on > 1e-6f ? std::fabs(picture.GetTransform().GetLossyScale().y) / on : 1.0f;
    go->GetTransform().SetLocalScale({scale, scale, 1});
    CopyImage(picture, *go);
    CopyParts(picture, *go);
    // With keepActive the copy takes the picture's own flag. Without it the copy is always shown,
    // which the pictures kept in a hidden holder rely on.
    go->SetActive(keepActive ? picture.ActiveSelf() : true);
    return go;
}

// World-space tails let their particles out in screen pixels: their speeds follow the canvas's scale.
void FitTails(GameObject& root)
{
    // The scale depends on the parent, so the clone must already hang under the canvas when this
    // runs.
    const float scale = std::fabs(root.GetTransform().GetLossyScale().y);
    for (engine::ParticleSystem* p : root.GetComponentsInChildren<engine::ParticleSystem>(true))
        if (p->simulateInWorldSpace)
        {
            // The values are multiplied in place, so this may run once for each clone. At a scale
            // of 0.5 a speed of 24 becomes 12, and a second call would make it 6.
            p->startSpeed.min *= scale;
            p->startSpeed.max *= scale;
            p->radius *= scale;
        }
}
} // namespace

// ---- The pool of moves trails

GameObject* TrailObjectPool::GetObject()
{
    GameObject* go = nullptr;
    // The trail returned last is taken first. References whose object has been destroyed are
    // dropped on the way, so the list clears itself of them.
    while (!go && !m_waiting.empty())
    {
        go = m_waiting.back().Get();
        m_waiting.pop_back();
    }
    // Only an empty pool makes a new trail. The maker may fail, so the caller has to expect null.
    if (!go && m_make)
    {
        go = m_make();
        if (go) ++m_made;
    }
    if (go) go->SetActive(true);
    return go;
}

void TrailObjectPool::ReturnObject(GameObject* obj)
{
    if (!obj) return;
    // A trail returned twice must not be listed twice, or two flights at once would be given the
    // same object and pull it both ways.
    for (const engine::Ref<GameObject>& w : m_waiting)
        if (w.Get() == obj) return;
    // Hidden before it waits; GetObject shows it again when it is handed out.
    obj->SetActive(false);
    m_waiting.emplace_back(obj);
}

int TrailObjectPool::WaitingCount() const
{
    // Destroyed trails remain in the list until GetObject meets them, so the size of the list
    // could be too high; only live ones are counted.
    int n = 0;
    for (const engine::Ref<GameObject>& w : m_waiting)
        if (w) ++n;
    return n;
}

// ---- The component

void TrailEffectUI::SetPictureSource(PictureSource source)
{
    Source() = std::move(source);
}

void TrailEffectUI::SetSoundPlayer(std::function<void(const std::string&)> player)
{
    SoundPlayer() = std::move(player);
}

TrailEffectUI::MultiIconKind TrailEffectUI::KindOf(TrailAnimationType type)
{
    // A gain sends eight icons, a spend four and the extra flights three. A type not listed here
    // is flown as a spend.
    switch (type)
    {
    case TrailAnimationType::NotConsume:
        return {8, 0.8f, 1.0f, 0.3f};
    case TrailAnimationType::ExtraCoin:
        return {3, 1.2f, 0.3f, 0.2f};
    case TrailAnimationType::Consume:
    default:
        return {4, 0.8f, 1.0f, 0.3f};
    }
}

void TrailEffectUI::Awake()
{
    // The canvas is made as a root and then hung under this object, so it lives and dies with the
    // effect. It has to be stored before BuildTemplates, which uses it without a check.
    GameObject* canvas = engine::ui::CreateRootCanvas("TrailEffectUI", FlightOrder);
    canvas->SetLayer(5);
    canvas->GetTransform().SetParent(&GetTransform(), false);
    m_canvas = canvas;
    BuildTemplates();
}

engine::Transform* TrailEffectUI::Layer() const
{
    // Null before Awake has run, and again once the canvas is destroyed.
    return m_canvas ? &m_canvas->GetTransform() : nullptr;
}

void TrailEffectUI::BuildTemplates()
{
    // The registration comes first, because the templates below are instantiated by path.
    RegisterTemplates();
    GameObject& canvas = *m_canvas;
    // The templates wait, hidden, beside the flights: a clone made under their parent starts hidden too.
    GameObject* holder = engine::ui::CreateUIObject("Templates", &canvas.GetTransform());
    engine::ui::RectOf(*holder).SetSizeDelta({10, 10});
    m_templates = holder;
    const auto make = [holder](const char* path)
    {
        GameObject* go = engine::Instantiate(path, &holder->GetTransform());
        // Switched off here, so later clones start hidden and can be placed before anyone sees
        // them. A path that can't be built gives an empty reference, and flights that need it
        // complete at once.
        if (go) go->SetActive(false);
        return engine::Ref<GameObject>(go);
    };
    boomCoin = make("UI/TrailEffect/BoomCoin");
    boomDiamond = make("UI/TrailEffect/BoomDiamond");
    boomBooster = make("UI/TrailEffect/BoomBooster");
    StarBurst = make("UI/TrailEffect/StarBurst");
    trailGotCoin = make("UI/TrailEffect/TrailGotCoin");
    trailGotDiamond = make("UI/TrailEffect/TrailGotDiamond");
    TrailCoinObj = make("UI/TrailEffect/TrailCoinObj");
    trailBooster = make("UI/TrailEffect/TrailBooster");
    StarTrail = make("UI/TrailEffect/StarTrail");
    // The extra diamonds spin their own child, as the extra coins do.
    m_extraDiamond = make("UI/TrailEffect/TrailExtraDiamond");

    // The pictures the per-item flights clone: the life and the money box are the UI's own, the boosters'
    // come from the level screens (the picture source).
    GameObject* pictures = engine::ui::CreateUIObject("Pictures", &canvas.GetTransform());
    // The holder is switched off as a whole, which hides the pictures while each keeps its own
    // active flag set.
    pictures->SetActive(false);
    const auto picture = [pictures](const char* name) {
        return engine::Ref<engine::ui::Image>(&Sprite(*pictures, name, nullptr, {140, 140}));
    };
    LifeImage = picture("LifeImage");
    MagicImage = picture("MagicImage");
    RoundBoosterImage = picture("RoundBoosterImage");
    HorizalBoosterImage = picture("HorizalBoosterImage");
    VerticalBoosterImage = picture("VerticalBoosterImage");
    ColorBombImage = picture("ColorBombImage");
    MoneyBoxImage = picture("MoneyBoxImage");

    // The money box comes out of the middle of the screen, a little above it.
    GameObject* rewardPoint = engine::ui::CreateUIObject("RewardImagePosition", &canvas.GetTransform());
    auto& rect = engine::ui::RectOf(*rewardPoint);
    // Both anchors in the middle keep the point 160 canvas units above the centre on every screen
    // size.
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetAnchoredPosition({0, 160});
    rect.SetSizeDelta({10, 10});
    RewardImagePosition = &rewardPoint->GetTransform();

    // The pool's maker keeps a reference that empties itself, not a plain one, so it can tell when
    // the canvas is gone and return null.
    const engine::Ref<GameObject> flights(&canvas);
    StepTrailPool = std::make_unique<TrailObjectPool>(
        [flights]() -> GameObject*
        {
            if (!flights) return nullptr;
            GameObject* go = engine::Instantiate("UI/TrailEffect/StepTrail", &flights->GetTransform());
            // Done here and not in ShowStepTrail, since a pooled trail flies many times and its
            // speeds may be scaled only once.
            if (go) FitTails(*go);
            return go;
        });
}

engine::ui::Image* TrailEffectUI::Picture(TrailPicture which) const
{
    struct Row
    {
        TrailPicture which;
        const engine::Ref<engine::ui::Image>* image;
        const char* atlas; // the UI's own picture, when it has one
    };
    // The rows point at the members instead of copying them, so the lookup sees the references as
    // they are now.
    const Row rows[] = {
        {TrailPicture::Life, &LifeImage, "heart"},
        {TrailPicture::Magic, &MagicImage, nullptr},
        {TrailPicture::RoundBooster, &RoundBoosterImage, nullptr},
        {TrailPicture::HorizalBooster, &HorizalBoosterImage, nullptr},
        {TrailPicture::VerticalBooster, &VerticalBoosterImage, nullptr},
        {TrailPicture::ColorBomb, &ColorBombImage, nullptr},
        {TrailPicture::MoneyBox, &MoneyBoxImage, "money_box"},
    };
    for (const Row& row : rows)
    {
        if (row.which != which) continue;
        // The image can have been destroyed; the flight then gets no picture and completes at
        // once.
        engine::ui::Image* image = row.image->Get();
        if (!image) return nullptr;
        // The level screens draw the boosters as the board does; their picture wins over the UI's own.
        if (Source())
            if (engine::SpritePtr s = Source()(which)) image->sprite = s;
        // Reached with an empty sprite only when the source gave none and no earlier call set one.
        // Boosters have no picture of the UI's own, so without a source they stay empty.
        if (!image->sprite && row.atlas) image->sprite = UIAtlasSprites::Get(row.atlas);
        return image;
    }
    return nullptr;
}

float TrailEffectUI::Uniform(float lo, float hi)
{
    // A small stream of the effect's own (minstd), so that flights never draw from the game's numbers.
    m_random = static_cast<std::uint32_t>((static_cast<std::uint64_t>(m_random) * 48271u) % 2147483647u);
    // The state runs from 1 to 2147483646, so taking 1 away and dividing gives 0 to 1. The product
    // above is formed in 64 bits, as it would overflow 32.
    const float u = static_cast<float>(m_random - 1) / 2147483646.0f;
    // Rounding to float can turn the largest states into exactly 1. The cap keeps the draw below
    // that: between 360 and 450, a u of 0.5 gives 405.
    return lo + (hi - lo) * std::min(u, 0.9999999f);
}

void TrailEffectUI::Finished()
{
    // Each raise of the count when a flight starts is matched by one call here when it ends. The
    // test keeps the count from going below zero.
    if (m_flying > 0) --m_flying;
}

// ---- Multi-icon flights

void TrailEffectUI::ShowCoin(engine::Transform* from, engine::Transform* to, bool consume,
                             Completion completionBlock, bool sound, ReachTarget reachTarget)
{
    // The flag picks both the duration and the kind of path: a spend flies straight to its target,
    // a gain bursts out first.
    ShowMultiObj(trailGotCoin.Get(), boomCoin.Get(), from, to, consume ? ConsumeSeconds : GainSeconds,
                 consume ? TrailAnimationType::Consume : TrailAnimationType::NotConsume,
                 std::move(completionBlock), sound, std::move(reachTarget));
}

void TrailEffectUI::ShowDiamond(engine::Transform* from, engine::Transform* to, bool consume,
                                Completion completionBlock, bool sound, ReachTarget reachTarget)
{
    ShowMultiObj(trailGotDiamond.Get(), boomDiamond.Get(), from, to, consume ? ConsumeSeconds : GainSeconds,
                 consume ? TrailAnimationType::Consume : TrailAnimationType::NotConsume,
                 std::move(completionBlock), sound, std::move(reachTarget));
}

void TrailEffectUI::ShowExtraCoinAni(engine::Transform* from, engine::Transform* to, bool /*consume*/,
                                     Completion completionBlock, bool sound, ReachTarget ReachTargetBlock)
{
    // No burst is passed, so the extra icons vanish at the target without a flash. The duration
    // and the path are the same whatever the consume flag says.
    ShowMultiObj(TrailCoinObj.Get(), nullptr, from, to, ExtraSeconds, TrailAnimationType::ExtraCoin,
                 std::move(completionBlock), sound, std::move(ReachTargetBlock));
}

void TrailEffectUI::ShowExtraDiamondAni(engine::Transform* from, engine::Transform* to, bool /*consume*/,
                                        Completion completionBlock, bool sound, ReachTarget ReachTargetBlock)
{
    // Flown under the extra-coin type, which sets the icon count and turns only the "Mesh" child
    // that this template has.
    ShowMultiObj(m_extraDiamond.Get(), nullptr, from, to, ExtraSeconds, TrailAnimationType::ExtraCoin,
                 std::move(completionBlock), sound, std::move(ReachTargetBlock));
}

// What the icons of one call share: the arrivals counted so far and the icons still to end.
struct TrailEffectUI::MultiFlight
{
    // Shared by the callbacks of all icons through a shared pointer, so it lives until the last
    // timeline lets go of it.
    engine::Ref<engine::Transform> target;
    Completion completion;
    ReachTarget reach;
    bool sound = false;
    engine::Ref<UIDepth> depth;
    int finished = 0; // arrivals so far
    // The target's sorting order before the flight raised it, to be put back after the burst.
    int remembered = 0;
    int left = 0; // icons whose timeline has not ended
};

void TrailEffectUI::ShowMultiObj(const GameObject* origin, const GameObject* burst, engine::Transform* from,
                                 engine::Transform* to, float time, TrailAnimationType type,
                                 Completion completion, bool sound, ReachTarget reachTarget)
{
    // Without both ends, or without the effect's canvas, there is nothing to show: the caller goes on.
    if (!from || !to || !origin || !m_canvas)
    {
        // The completion runs even when nothing can be shown, since the caller may be waiting for
        // it to carry on.
        if (completion) completion();
        return;
    }
    const MultiIconKind kind = KindOf(type);
    auto flight = std::make_shared<MultiFlight>();
    flight->target = to;
    flight->completion = std::move(completion);
    flight->reach = std::move(reachTarget);
    flight->sound = sound;
    flight->depth = DepthOf(to);
    // Set in full before the loop, because an icon that can't be cloned takes itself off the count
    // right away.
    flight->left = kind.icons;
    // The whole burst counts as one flight, so Finished is called once for it and not for each
    // icon.
    ++m_flying;

    const float unit = Unit();
    // Both ends are read once. An icon flies to where the target stood at the start, even if the
    // target moves meanwhile.
    const Vector3 start = ScreenCentre(*from), end = ScreenCentre(*to);
    // Together the two phases make up the whole time: with a share of 0.3, a flight of one second
    // spends 0.3 going out and 0.7 flying home.
    const float burstPhase = kind.burstShare * time, flyPhase = time - burstPhase;
    engine::Transform* parent = origin->GetTransform().GetParent();
    const engine::Ref<TrailEffectUI> self(this);

    for (int i = 0; i < kind.icons; ++i)
    {
        // A point in the unit circle: the icon bursts out to it, never above the start.
        Vector2 u;
        // Points of the square outside the circle are drawn again: (0.9, 0.9) has a squared length
        // of 1.62 and is refused. This spreads the icons evenly instead of crowding the corners.
        do
            u = {Uniform(-1, 1), Uniform(-1, 1)};
        while (u.x * u.x + u.y * u.y > 1);
        // The minus sign and the absolute value send each icon to the side and downward: (0.5,
        // 0.5) with a spread of 0.8 becomes (0.5, -0.4).
        const Vector2 offset{u.x, -kind.spread * std::fabs(u.y)};

        GameObject* icon = Clone(origin, parent);
        // A failed clone has no timeline to count it out, so it is taken off here, or the flight
        // would never end.
        if (!icon)
        {
            --flight->left;
            continue;
        }
        // Must come before the icon is shown, as particles already let out would keep the unscaled
        // speed.
        FitTails(*icon);
        engine::Transform& t = icon->GetTransform();
        t.SetPosition({start.x, start.y, origin->GetTransform().GetPosition().z});
        GameObject* boom = burst ? Clone(burst, burst->GetTransform().GetParent()) : nullptr;
        // Degrees per second; the rotation below multiplies it by the time of the flight.
        const float spin = Uniform(360, 450);
        // A spend sends its icons off one by one, the fourth after 0.3 seconds. Otherwise the
        // place decides: x runs from -1 to 1, so the leftmost icons leave at once and the
        // rightmost after up to 0.4 seconds.
        const float delay =
            type == TrailAnimationType::Consume ? static_cast<float>(i) * 0.1f : (offset.x + 1) * 0.2f;
        // The callbacks run later, when either object may be gone, so they hold references they
        // can test and not pointers.
        const engine::Ref<GameObject> iconRef(icon), boomRef(boom);

        // The extra-coin icons turn their coin about its upright, the others turn whole.
        engine::Transform* spinner = &t;
        // Where no child of that name is found the whole icon turns instead.
        if (type == TrailAnimationType::ExtraCoin)
            if (engine::Transform* mesh = t.Find("Mesh")) spinner = mesh;

        engine::Sequence path = engine::Tweens::Sequence();
        if (type == TrailAnimationType::Consume)
            path.Append(engine::DOMove(t, end, time).SetEase(engine::Ease::Linear));
        else
        {
            // The low point of the burst. With a unit of 192, an offset of (0.5, -0.4) and a drop
            // of 1, the icon lands 96 pixels to the right of the start and about 269 below it.
            const Vector3 drop{start.x + offset.x * unit, start.y + (offset.y - kind.drop) * unit, end.z};
            // The icon hops half a unit high and slows down, then speeds up toward the target. The
            // scale tween is joined to that second leg and ends with it.
            path.Append(engine::DOJump(t, drop, 0.5f * unit, 1, burstPhase).SetEase(engine::Ease::OutCubic))
                .Append(engine::DOMove(t, end, flyPhase).SetEase(engine::Ease::InCubic))
                .Join(engine::DOScale(t, 1.0f, flyPhase));
        }

        // The main timeline of one icon. Path and spin are inserted at the delay and not appended,
        // so they run beside the scaling and all begin as the icon appears.
        engine::Sequence s = engine::Tweens::Sequence();
        s.AppendInterval(delay)
            .AppendCallback(
                [iconRef]
                {
                    if (iconRef) iconRef->SetActive(true);
                })
            .Append(engine::DOScale(t, 1.0f, burstPhase))
            .Insert(delay, path)
            .Insert(delay, engine::DOLocalRotate(*spinner, {0, spin * time, 0}, time,
                                                 engine::RotateMode::LocalAxisAdd)
                               .SetEase(engine::Ease::Linear))
            .InsertCallback(delay + time,
                            [self, flight, iconRef, boomRef, i]
                            {
                                // Played for each icon that arrives, not once for the burst.
                                if (flight->sound && SoundPlayer()) SoundPlayer()("ConfirmSelect");
                                if (GameObject* go = iconRef.Get())
                                {
                                    // The icon and its tails go at once; the burst placed below
                                    // covers the spot.
                                    StopEmitters(*go);
                                    engine::Destroy(go);
                                }
                                // Passes the number of earlier arrivals, so the first call gets 0.
                                // This follows the order of landing, which can differ from the
                                // icon's index because the delays vary.
                                if (flight->reach) flight->reach(flight->finished);
                                ++flight->finished;
                                // Only the icon with index 0 raises the target, and the same icon
                                // puts the order back below. If every icon did so, a later one
                                // would remember the raised order as the original.
                                if (i == 0)
                                    if (UIDepth* d = flight->depth.Get())
                                    {
                                        flight->remembered = d->SortingOrderId();
                                        d->Refresh();
                                    }
                                if (GameObject* b = boomRef.Get())
                                {
                                    // The place is read again, so the burst goes off on the target
                                    // even if it has moved since the start.
                                    if (engine::Transform* target = flight->target.Get())
                                        b->GetTransform().SetPosition(ScreenCentre(*target));
                                    b->SetActive(true);
                                }
                            })
            .InsertCallback(delay + time + BurstSeconds,
                            [self, flight, boomRef, i]
                            {
                                if (i == 0)
                                    if (UIDepth* d = flight->depth.Get())
                                        d->SetSortingOrderId(flight->remembered);
                                DestroyRef(boomRef);
                                // Only the last icon to end goes on to close the flight.
                                if (--flight->left > 0) return;
                                // The count is lowered before the completion runs, so code called
                                // from there no longer sees this flight as running.
                                if (TrailEffectUI* fx = self.Get()) fx->Finished();
                                if (flight->completion) flight->completion();
                            });
        // The timeline belongs to the effect, which outlives every scene: a flight always ends.
        s.SetTarget(*this);
    }
    // Only when every clone has failed is nothing left to end the flight, so it is closed here, in
    // the same order as above.
    if (flight->left == 0)
    {
        Finished();
        if (flight->completion) flight->completion();
    }
}

// ---- Picture flights

void TrailEffectUI::ShowSingleObj(const engine::GameObject* image, engine::Transform* from,
                                  engine::Transform* to, float duration, engine::Transform* endScaleTarget,
                                  Completion completionBlock)
{
    // The false chooses the star trail and its burst instead of the booster's.
    ShowPicture(image, from, to, duration, endScaleTarget, false, std::move(completionBlock));
}

void TrailEffectUI::ShowSingleObj(const engine::GameObject* image, engine::Transform* from,
                                  engine::Transform* to, float duration, Completion completionBlock)
{
    // Without a target of its own for the punch, the destination itself swells at arrival.
    ShowPicture(image, from, to, duration, to, false, std::move(completionBlock));
}

void TrailEffectUI::ShowPicture(TrailPicture which, engine::Transform* from, engine::Transform* to,
                                float duration, engine::Transform* endScaleTarget, Completion completion)
{
    engine::ui::Image* picture = Picture(which);
    // A null picture is passed on, and the overload it reaches then runs the completion straight
    // away.
    ShowPicture(picture ? &picture->GetGameObject() : nullptr, from, to, duration, endScaleTarget, false,
                std::move(completion));
}

void TrailEffectUI::ShowLife(engine::Transform* from, engine::Transform* to, float duration,
                             Completion completionBlock)
{
    // Like the calls for the other pictures below, it names the destination as the target to be
    // punched.
    ShowPicture(TrailPicture::Life, from, to, duration, to, std::move(completionBlock));
}

void TrailEffectUI::ShowMagic(engine::Transform* from, engine::Transform* to, float duration,
                              Completion completionBlock)
{
    ShowPicture(TrailPicture::Magic, from, to, duration, to, std::move(completionBlock));
}

void TrailEffectUI::ShowRoundBombBooster(engine::Transform* from, engine::Transform* to, float duration,
                                         Completion completionBlock)
{
    ShowPicture(TrailPicture::RoundBooster, from, to, duration, to, std::move(completionBlock));
}

void TrailEffectUI::ShowHorizalBooster(engine::Transform* from, engine::Transform* to, float duration,
                                       Completion completionBlock)
{
    ShowPicture(TrailPicture::HorizalBooster, from, to, duration, to, std::move(completionBlock));
}

void TrailEffectUI::ShowVerticalBooster(engine::Transform* from, engine::Transform* to, float duration,
                                        Completion completionBlock)
{
    ShowPicture(TrailPicture::VerticalBooster, from, to, duration, to, std::move(completionBlock));
}

void TrailEffectUI::ShowColorBombBooster(engine::Transform* from, engine::Transform* to, float duration,
                                         Completion completionBlock)
{
    ShowPicture(TrailPicture::ColorBomb, from, to, duration, to, std::move(completionBlock));
}

void TrailEffectUI::ShowMoneyBox(engine::Transform* to, float duration, engine::Transform* endScaleTarget,
                                 Completion completionBlock)
{
    // The start is the fixed point made in BuildTemplates. If that point is gone the flight has no
    // start and completes at once.
    ShowPicture(TrailPicture::MoneyBox, RewardImagePosition.Get(), to, duration, endScaleTarget,
                std::move(completionBlock));
}

void TrailEffectUI::ShowBooster(engine::Transform* from, engine::Transform* to,
                                const engine::GameObject* image, float duration, Completion completionBlock)
{
    // The true picks the booster trail, under which the picture shrinks on its way and keeps its
    // own active flag.
    ShowPicture(image, from, to, duration, to, true, std::move(completionBlock));
}

void TrailEffectUI::ShowSkinImage(engine::Transform* from, engine::Transform* to,
                                  const engine::GameObject* image, float duration, Completion completionBlock)
{
    ShowPicture(image, from, to, duration, to, true, std::move(completionBlock));
}

void TrailEffectUI::Punch(engine::Transform& target, float scale, engine::Ref<engine::Component> depth)
{
    // One punch at a time on a target: an earlier one still running ends at once, its order given back,
    // before this one takes the order it restores; so overlapping arrivals never leave the target enlarged
    // or raised over its dialog.
    const std::string id = "TrailPunch:" + std::to_string(target.GetInstanceID());
    // The id is made from the target's instance, so punches on other targets run on undisturbed.
    engine::Tweens::Complete(id);
    int remembered = 0;
    // The depth comes in as a general component, so it is cast back here. A target without one is
    // scaled all the same, with its order untouched.
    if (auto* d = dynamic_cast<UIDepth*>(depth.Get()))
    {
        remembered = d->SortingOrderId();
        d->SetSortingOrderId(PunchOrder);
    }
    engine::Sequence s = engine::Tweens::Sequence();
    // Up in 0.1 seconds, down in 0.1, then the order goes back. The last 0.8 seconds hold the
    // scale at 1 and keep the punch under its id for a full second.
    s.Append(engine::DOScale(target, scale, 0.1f))
        .Append(engine::DOScale(target, 1.0f, 0.1f))
        .AppendCallback(
            [depth, remembered]
            {
                // The component is looked up again, since the target may have been destroyed
                // during the punch.
                if (auto* d = dynamic_cast<UIDepth*>(depth.Get())) d->SetSortingOrderId(remembered);
            })
        .Append(engine::DOScale(target, 1.0f, 0.8f));
    // The next punch finds this one by the id; the target ties the tween to the object it scales.
    s.SetId(id).SetTarget(target);
}

void TrailEffectUI::ShowPicture(const engine::GameObject* image, engine::Transform* from,
                                engine::Transform* to, float duration, engine::Transform* endScaleTarget,
                                bool boosterTrail, Completion completion)
{
    const GameObject* trailTemplate = boosterTrail ? trailBooster.Get() : StarTrail.Get();
    const GameObject* burstTemplate = boosterTrail ? boomBooster.Get() : StarBurst.Get();
    // A missing burst template isn't tested, as the flight works without a burst. Without a trail
    // there is nothing to carry the picture.
    if (!from || !to || !image || !m_canvas || !trailTemplate)
    {
        if (completion) completion();
        return;
    }
    engine::Transform& layer = m_canvas->GetTransform();
    GameObject* trail = Clone(trailTemplate, &layer);
    GameObject* burst = Clone(burstTemplate, &layer);
    if (!trail)
    {
        // The burst may have been cloned although the trail failed. Nothing else would remove it,
        // so it is destroyed before giving up.
        if (burst) engine::Destroy(burst);
        if (completion) completion();
        return;
    }
    // Done before the picture is parented, while the trail is still hidden and has let out no
    // particles.
    FitTails(*trail);
    GameObject* picture = ClonePicture(*image, trail->GetTransform(), boosterTrail);
    engine::Transform& tt = trail->GetTransform();
    tt.SetPosition(ScreenCentre(*from));
    // The picture has its pivot in the middle, so zero puts its centre on the trail's.
    picture->GetTransform().SetLocalPosition({0, 0, 0});
    // Above every form, whatever the order of the canvas it flies over.
    picture->GetOrAddComponent<UIDepth>().SetSortingOrderId(FlightOrder);
    const Vector3 end = ScreenCentre(*to);
    // The burst waits hidden at the end of the path and is switched on by the arrival callback.
    if (burst) burst->GetTransform().SetPosition(end);
    // Shown only now that it stands at the start. Its tails work in world space and would
    // otherwise leave particles where the clone was made.
    trail->SetActive(true);
    ++m_flying;

    const engine::Ref<TrailEffectUI> self(this);
    const engine::Ref<GameObject> trailRef(trail), burstRef(burst), pictureRef(picture);
    // A null scale target means the destination is punched instead.
    const engine::Ref<engine::Transform> punched(endScaleTarget ? endScaleTarget : to);
    const engine::Ref<engine::Component> depth(DepthOf(punched.Get()));
    engine::Sequence s = engine::Tweens::Sequence();
    s.Append(engine::DOMove(tt, end, duration).SetEase(engine::Ease::InOutCubic));
    // Joined to the move, so the picture reaches a local scale of 0.5 just as it arrives.
    if (boosterTrail) s.Join(engine::DOScale(picture->GetTransform(), 0.5f, duration));
    s.AppendCallback(
         [self, trailRef, burstRef, pictureRef, punched, depth]
         {
             // A trail with particles stays until it goes, so that they fade; a bare one hides now.
             if (GameObject* t = trailRef.Get())
                 if (StopEmitters(*t) == 0) t->SetActive(false);
             // The picture vanishes at once under the burst, while the trail it hangs from lives
             // on to let its particles fade.
             if (GameObject* p = pictureRef.Get()) p->SetActive(false);
             if (GameObject* b = burstRef.Get()) b->SetActive(true);
             if (engine::Transform* target = punched.Get())
                 if (TrailEffectUI* fx = self.Get()) fx->Punch(*target, 1.3f, depth);
         })
        .AppendInterval(PictureEndSeconds)
        .AppendCallback(
            [self, trailRef, burstRef, pictureRef, completion]
            {
                // The picture is a child of the trail, so it is destroyed before its parent. Each
                // reference is tested on its own, as some may be empty by now.
                DestroyRef(burstRef);
                DestroyRef(pictureRef);
                DestroyRef(trailRef);
                if (TrailEffectUI* fx = self.Get()) fx->Finished();
                if (completion) completion();
            });
    // The timeline belongs to the effect and not to the trail, so the completion still comes if
    // the clone is destroyed early.
    s.SetTarget(*this);
}

void TrailEffectUI::ShowBooster4PurchaseSucceed(engine::Transform* from, engine::Transform* to,
                                                const engine::GameObject* image, float duration,
                                                Completion completionBlock)
{
    if (!from || !to || !image || !m_canvas)
    {
        if (completionBlock) completionBlock();
        return;
    }
    // This picture flies bare, without trail or burst, straight under the canvas. It is shown even
    // when the original is switched off.
    GameObject* clone = ClonePicture(*image, m_canvas->GetTransform(), false);
    engine::Transform& ct = clone->GetTransform();
    ct.SetPosition(ScreenCentre(*from));
    // A canvas of its own with its own sorting order draws the clone over the dialogs, whatever it
    // is parented to.
    auto& canvas = clone->GetOrAddComponent<engine::ui::Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = FlightOrder;
    clone->SetLayer(8);
    ++m_flying;
    const engine::Ref<TrailEffectUI> self(this);
    const engine::Ref<GameObject> cloneRef(clone);
    const engine::Ref<engine::Transform> target(to);
    const engine::Ref<engine::Component> depth(DepthOf(to));
    engine::Sequence s = engine::Tweens::Sequence();
    s.Append(engine::DOMove(ct, ScreenCentre(*to), duration).SetEase(engine::Ease::InOutCubic))
        .AppendCallback(
            [self, cloneRef, target, depth]
            {
                if (GameObject* c = cloneRef.Get()) c->SetActive(false);
                // The punch is gentler than the 1.3 of the other pictures: the target swells by a
                // twentieth only.
                if (engine::Transform* t = target.Get())
                    if (TrailEffectUI* fx = self.Get()) fx->Punch(*t, 1.05f, depth);
            })
        .AppendInterval(PictureEndSeconds)
        .AppendCallback(
            [self, cloneRef, completionBlock]
            {
                // Destroyed after the pause and not on arrival, in step with the picture flights,
                // so the completion comes equally late in both.
                DestroyRef(cloneRef);
                if (TrailEffectUI* fx = self.Get()) fx->Finished();
                if (completionBlock) completionBlock();
            });
    s.SetTarget(*this);
}

// ---- The moves trail

void TrailEffectUI::ShowStepTrail(Vector3 from, Vector3 to, float duration, Completion completion)
{
    // There is no pool before Awake has run; that case ends like a maker that fails, with the
    // completion called at once.
    GameObject* trail = StepTrailPool ? StepTrailPool->GetObject() : nullptr;
    if (!trail)
    {
        if (completion) completion();
        return;
    }
    engine::Transform& t = trail->GetTransform();
    // A pooled trail comes back as its last flight left it, so scale and place are set anew each
    // time.
    t.SetLocalScale({1, 1, 1});
    t.SetPosition(from);
    // Its tail starts afresh where this flight starts.
    for (engine::ParticleSystem* p : trail->GetComponentsInChildren<engine::ParticleSystem>(true))
    {
        // Clearing comes before playing and after the move to the start. Old particles stay where
        // they were let out and would flash up at the end of the previous flight.
        p->Clear();
        p->Play();
    }
    ++m_flying;
    const engine::Ref<TrailEffectUI> self(this);
    const engine::Ref<GameObject> trailRef(trail);
    engine::DOMove(t, to, duration)
        .SetTarget(*this)
        .OnComplete(
            [self, trailRef, completion]
            {
                if (TrailEffectUI* fx = self.Get()) fx->Finished();
                // Only the emitters stop; the object stays in place so that its tail can fade.
                if (GameObject* go = trailRef.Get()) StopEmitters(*go);
                if (completion) completion();
                // The trail goes back to the pool after a wait. Returned at once it would be
                // hidden with its tail still showing, or be handed to the next flight too early.
                CoroutineHelper::Instance()->DoActionDelay(StepTrailReturnSeconds,
                                                           [self, trailRef]
                                                           {
                                                               TrailEffectUI* fx = self.Get();
                                                               // The effect or its pool can be gone when the wait
                                                               // is over. A trail destroyed meanwhile arrives as
                                                               // null, which ReturnObject ignores.
                                                               if (fx && fx->StepTrailPool)
                                                                   fx->StepTrailPool->ReturnObject(
                                                                       trailRef.Get());
                                                           });
            });
}

} // namespace Quindle
