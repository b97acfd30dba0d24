// Forms by id: asset names, depth arithmetic, the exclusive-form queue, events 300 and 301, owned listeners,
// fading, inner forms and the report of open forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/RunReport.h"
#include "engine/core/Template.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/UIFactory.h"
#include "game/core/Constant.h"
#include "game/datatables/DRUIForm.h"
#include "game/ui/FormTestRig.h"
#include "game/ui/InnerForm.h"
#include "game/ui/InnerFormLoader.h"
#include "game/ui/UGuiForm.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/UIDepth.h"
#include "game/ui/UIEffectDepth.h"
#include "game/ui/UIEffectLoader.h"
#include "game/ui/UIFormsReport.h"
#include "game/ui/effects/RewardFlights.h"
#include "game/ui/widgets/TrailEffectUI.h"

using namespace Quindle;
using engine::GameObject;

namespace
{
// Forms, inner forms and the two event listeners write to this one list, which is how the tests
// check their order against each other. SetUp clears it.
std::vector<std::string> g_log;

// A form that notes its id and its opening data. The base OnOpen runs first, so what the base does
// on opening stands in the log before this form's own entry.
struct PlainForm : UGuiForm
{
    std::string Data(const framework::UserData& u) const
    {
        // The cast gives null when the user data holds no string, and the form then reports "-",
        // the same text the fixture's Open passes by default.
        const auto* s = framework::UserDataAs<std::string>(u);
        return s ? *s : "-";
    }
    void OnOpen(const framework::UserData& u) override
    {
        UGuiForm::OnOpen(u);
        g_log.push_back("open " + std::to_string(UIType()) + " " + Data(u));
    }
};

// Notes each step of an inner form's life, so the log shows where it falls between the steps of
// the outer form.
struct SampleInnerForm : InnerForm
{
    void OnInit(const framework::UserData&) override { g_log.push_back("inner init"); }
    void OnOpen(const framework::UserData&) override { g_log.push_back("inner open"); }
    void OnClose(const framework::UserData&) override { g_log.push_back("inner close"); }
    void OnRecycle() override { g_log.push_back("inner recycle"); }
};

// This id has no row in the form table; the resolver of the fixture answers for it separately.
constexpr int kInnerAsset = 77001;
const std::string kInnerName = "Assets/Test/UI/SampleInnerForm.prefab";
// The number after the hash gives the form its id, as with the real assets. The tests open this
// one by its asset name, without a table row.
const std::string kLayered = "Assets/Test/UI/Layered#19001.prefab";

// Plain templates for the rows this test opens; the inner-form part under its own asset id.
void RegisterTestTemplates()
{
    for (const char* name :
         {"SuccessDialog#10005", "FailDialog#10006", "BoxOfCashUI#10011", "UIMainForm#10000"})
        engine::ui::RegisterUITemplate(UIAssets::FormAssetName(name),
                                       [](GameObject& root)
                                       {
                                           root.AddComponent<PlainForm>();
                                           GameObject* place =
                                               engine::ui::CreateUIObject("InnerPlace", &root.GetTransform());
                                           // The four forms share one inner form asset, so the
                                           // inner entries in the log look alike whichever form
                                           // they come from.
                                           place->AddComponent<InnerFormLoader>().innerformId = kInnerAsset;
                                       });
    engine::ui::RegisterUITemplate(kInnerName,
                                   [](GameObject& root) { root.AddComponent<SampleInnerForm>(); });
    // A template canvas at order 5 with a nested canvas at 7, a sorting helper and an effect.
    engine::ui::RegisterUITemplate(
        kLayered,
        [](GameObject& root)
        {
            root.AddComponent<engine::ui::Canvas>().sortingOrder = 5;
            root.AddComponent<PlainForm>();
            GameObject* nested = engine::ui::CreateUIObject("Nested", &root.GetTransform());
            auto& c = nested->AddComponent<engine::ui::Canvas>();
            c.sortingOrder = 7;
            // The nested canvas sorts by its own order, so the form has to shift it too when its
            // depth changes.
            c.overrideSorting = true;
            GameObject* helper = engine::ui::CreateUIObject("Helper", &root.GetTransform());
            helper->AddComponent<UIDepth>().sortingOrder = 3;
            GameObject* effect = engine::ui::CreateUIObject("Effect", &root.GetTransform());
            effect->AddComponent<UIEffectDepth>();
            // Two equal orders, other values below zero, a zero and one above: enough to see that
            // equal ones stay equal and that zero counts as in front.
            for (int order : {-5, -5, -1, 0, 2})
                GameObject::Create("Renderer", &effect->GetTransform())
                    ->AddComponent<engine::SpriteRenderer>()
                    .sortingOrder = order;
        });
}

// The rig gives a UI component with groups and form rows. SetUp adds the test's templates, the way
// from ids to asset names, and listeners for the opening and closing events.
class Game_UIForms : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_log.clear();
        RegisterTestTemplates();
        // The inner asset is answered first because it is not in the form table. Other ids go
        // through their row, and an id without one gives no name, which refuses the opening.
        UIAssets::SetResolver(
            [](int id) -> std::optional<std::string>
            {
                if (id == kInnerAsset) return kInnerName;
                if (const DRUIForm* row = UIComponentExtend::GetFormRow(id))
                    return UIAssets::FormAssetName(row->AssetName());
                return std::nullopt;
            });
        // Makes a listener that writes its label and the form id, the first argument of the event.
        // The label is captured as a pointer, which holds for the string literals passed here.
        auto record = [](const char* what)
        {
            return EventManager::EventDelegate(
                [what](const EventArgList& args)
                { g_log.push_back(std::string(what) + " " + std::to_string(args[0].AsInt())); });
        };
        EventManager::Instance().AddEventListener(Constant::Event::UGUIFormOpen, record("event300"));
        EventManager::Instance().AddEventListener(Constant::Event::UGUIFormClose, record("event301"));
    }
    // The resolver is set for the whole process, so it is taken away again for tests that do not
    // use this fixture.
    void TearDown() override { UIAssets::SetResolver(nullptr); }

    // The result has three forms: no value when the opening is refused, -1 when the form was put
    // in the queue, and a positive serial when it is opening.
    std::optional<int> Open(UIFormType form, std::string data = "-", bool enqueue = true)
    {
        return UIComponentExtend::OpenUIForm(rig.ui, form, framework::UserData(data), enqueue);
    }
    void Close(UIFormType form) { UIComponentExtend::CloseUIForm(rig.ui, form); }
    bool IsOpen(UIFormType form) { return UIComponentExtend::HasUIForm(rig.ui, form); }

    test::FormTestRig rig;
};
} // namespace

TEST(Game_UIFormAssetName, TheFormIdLiesBetweenTheLastHashAndTheLastDot)
{
    // The dot counts only if it comes after the hash. In "Odd.v1/Name#42" the last dot lies before
    // it, so the number runs to the end of the name. Whatever is not a plain number gives 0.
    const std::pair<const char*, int> cases[] = {
        {"Assets/GameMain/Resources/Prefabs/UI/UILaunchPage#10003.prefab", 10003},
        {"UILaunchPage#10003", 10003},
        {"Assets/Odd#1/Name#42.v2.prefab", 0}, // "42.v2" is not a number
        {"Assets/Odd.v1/Name#42", 42},
        {"Assets/NoNumber.prefab", 0},
        {"Assets/Name#.prefab", 0},
        {"Assets/Name#12x.prefab", 0},
    };
    for (const auto& [path, id] : cases)
        EXPECT_EQ(UGuiForm::FormIdOfAssetName(path), id) << path;
}

TEST_F(Game_UIForms, OpensByIdIntoTheRowsGroupAndAnnouncesOpeningAndClosing)
{
    const auto serial = Open(UIFormType::LaunchUI, "x");
    ASSERT_TRUE(serial.has_value());
    EXPECT_GT(*serial, 0);
    // With a group name the search covers that group alone, so the same form is found in Loading-0
    // and not in Dialog-0.
    UGuiForm* page = UIComponentExtend::GetUIForm(rig.ui, UIFormType::LaunchUI, "Loading-0");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(UIComponentExtend::GetUIForm(rig.ui, UIFormType::LaunchUI, "Dialog-0"), nullptr);
    EXPECT_EQ(page->UIType(), 10003);
    EXPECT_EQ(page->UIFormAssetName(), "Assets/GameMain/Resources/Prefabs/UI/UILaunchPage#10003.prefab");
    EXPECT_TRUE(rig.ui.ShowedUIInfo().IsExist(10003));
    // A single-instance form that is open does not open again.
    EXPECT_FALSE(Open(UIFormType::LaunchUI).has_value());
    Close(UIFormType::LaunchUI);
    EXPECT_FALSE(IsOpen(UIFormType::LaunchUI));
    EXPECT_FALSE(rig.ui.ShowedUIInfo().IsExist(10003));
    // The launch page comes from the game's own template and not from PlainForm, so the log holds
    // the two events and no "open" entry.
    EXPECT_EQ(g_log, (std::vector<std::string>{"event300 10003", "event301 10003"}));
    // Closing what is not open does nothing.
    Close(UIFormType::LaunchUI);
    EXPECT_EQ(g_log.size(), 2u);
}

TEST_F(Game_UIForms, RefusedOpeningsRecordNothing)
{
    EXPECT_FALSE(UIComponentExtend::OpenUIForm(rig.ui, 12345).has_value()); // no row
    EXPECT_FALSE(Open(UIFormType::Undefined).has_value());
    // A row whose template does not exist still records its id until the load fails; its group is there.
    rig.resources.deferLoads = true;
    EXPECT_TRUE(Open(UIFormType::LaunchUI).has_value());
    // The id is recorded when the load is asked for, not when it ends. Without that, a second
    // request during a slow load would open the single-instance form twice.
    EXPECT_FALSE(Open(UIFormType::LaunchUI).has_value()); // still loading
    // Lets the held load finish; the form opens now and the record still has one entry.
    rig.resources.Flush();
    EXPECT_TRUE(IsOpen(UIFormType::LaunchUI));
    EXPECT_EQ(rig.ui.ShowedUIInfo().Count(), 1);
}

TEST_F(Game_UIForms, MultiInstanceFormsOpenOncePerRequest)
{
    EXPECT_TRUE(Open(UIFormType::GlobalToast, "a").has_value());
    EXPECT_TRUE(Open(UIFormType::GlobalToast, "b").has_value());
    // Both toasts stand as separate instances of one asset, while the record of shown forms keeps
    // a single entry for their id.
    EXPECT_EQ(rig.ui.GetUIForms(*UIAssets::AssetNameOf(10004)).size(), 2u);
    EXPECT_EQ(rig.ui.ShowedUIInfo().Count(), 1); // one entry per id
}

TEST_F(Game_UIForms, ExclusiveFormsWaitInOrderAndASecondRequestIsDropped)
{
    ASSERT_TRUE(Open(UIFormType::SuccessDialog, "success").value_or(0) > 0);
    EXPECT_EQ(Open(UIFormType::FailDialog, "first"), -1);
    // The repeated request also returns -1, so the caller cannot tell from the result that it was
    // dropped. The queue count below shows it.
    EXPECT_EQ(Open(UIFormType::FailDialog, "second"), -1);
    EXPECT_EQ(Open(UIFormType::BoxOfCashUI, "cash"), -1);
    // Forms that are not exclusive open as usual.
    EXPECT_GT(Open(UIFormType::GlobalToast, "toast").value_or(0), 0);
    // Three requests returned -1, but the two for FailDialog share one entry, which leaves
    // FailDialog and then BoxOfCashUI.
    ASSERT_EQ(rig.ui.CacheUIInfo().Count(), 2);
    EXPECT_EQ(rig.ui.CacheUIInfo().Entries()[0].uiType, 10006);
    EXPECT_EQ(rig.ui.CacheUIInfo().Entries()[1].uiType, 10011);
    EXPECT_FALSE(IsOpen(UIFormType::FailDialog));

    g_log.clear();
    Close(UIFormType::SuccessDialog);
    // The oldest waits no more, with the data of its first request; the next one waits for it in turn.
    EXPECT_TRUE(IsOpen(UIFormType::FailDialog));
    EXPECT_FALSE(IsOpen(UIFormType::BoxOfCashUI));
    EXPECT_EQ(rig.ui.CacheUIInfo().Count(), 1);
    // The next form opens inside the closing of the first one: after event 301 but before the
    // closing form has closed its inner forms. The last "inner close" therefore belongs to
    // SuccessDialog, and the entries between belong to FailDialog.
    EXPECT_EQ(g_log, (std::vector<std::string>{"event301 10005", "inner init", "event300 10006", "inner open",
                                               "open 10006 first", "inner close"}));
    Close(UIFormType::FailDialog);
    EXPECT_TRUE(IsOpen(UIFormType::BoxOfCashUI));
    EXPECT_TRUE(rig.ui.CacheUIInfo().Empty());
    // The queue is empty, but the form just taken from it is itself exclusive and counts until it
    // closes.
    EXPECT_TRUE(UIComponentExtend::HasMutexUI(rig.ui));
    Close(UIFormType::BoxOfCashUI);
    EXPECT_FALSE(UIComponentExtend::HasMutexUI(rig.ui));
}

TEST_F(Game_UIForms, TheNextExclusiveFormWaitsForTheIconsOfARewardClaimedInTheOneClosing)
{
    ASSERT_TRUE(Open(UIFormType::SuccessDialog, "claim").value_or(0) > 0);
    // Queued behind the open dialog; closing that dialog would normally open it at once.
    EXPECT_EQ(Open(UIFormType::FailDialog, "next"), -1);
    // The claim: its icons set off as its dialog closes.
    engine::GameObject* canvas = engine::ui::CreateRootCanvas("Canvas");
    engine::GameObject* from = engine::ui::CreateUIObject("Reward", &canvas->GetTransform());
    engine::GameObject* to = engine::ui::CreateUIObject("Counter", &canvas->GetTransform());
    engine::ui::RectOf(to).SetAnchoredPosition({200, 400});
    int landed = 0;
    // The callback counts landings, and the icons are under way before the dialog closes. That
    // order matters, since the closing has to find them in flight to hold the next form back.
    TrailEffectUI::Instance()->ShowCoin(
        &from->GetTransform(), &to->GetTransform(), false, [&] { ++landed; }, false);
    Close(UIFormType::SuccessDialog);
    EXPECT_FALSE(IsOpen(UIFormType::FailDialog)) << "not over the icons";
    // With the first dialog gone and the next one held, taps are held as well until the icons are
    // down.
    EXPECT_TRUE(RewardFlights::HoldingTaps()) << "nothing else opens before it under a tap";
    // After one second the icons are still flying and the queued form is still waiting.
    rig.Frames(60);
    EXPECT_FALSE(IsOpen(UIFormType::FailDialog));
    // Waits up to three more seconds and stops on the frame the form opens, so the test does not
    // depend on the exact flight time.
    for (int i = 0; i < 180 && !IsOpen(UIFormType::FailDialog); ++i)
        rig.Frames(1);
    // The landing callback has run once for the whole flight, not once for every icon.
    EXPECT_EQ(landed, 1);
    EXPECT_TRUE(IsOpen(UIFormType::FailDialog)) << "once they have landed";
    EXPECT_FALSE(RewardFlights::HoldingTaps());
    EXPECT_TRUE(rig.ui.CacheUIInfo().Empty());
    Close(UIFormType::FailDialog);
    // The effect is a singleton, and its callback refers to a local of this test, so it is
    // destroyed before the test ends.
    TrailEffectUI::DestoryInstance();
}

TEST_F(Game_UIForms, InnerFormsCloseWithTheirFormEvenWhileTheQueueWaits)
{
    ASSERT_GT(Open(UIFormType::SuccessDialog).value_or(0), 0);
    // Opened past the queue: two exclusive forms are shown at once.
    ASSERT_GT(Open(UIFormType::BoxOfCashUI, "-", false).value_or(0), 0);
    // Both exclusive forms are open, so this one has to wait until the last of them has closed.
    EXPECT_EQ(Open(UIFormType::FailDialog, "waiting"), -1);
    g_log.clear();
    Close(UIFormType::SuccessDialog);
    EXPECT_FALSE(IsOpen(UIFormType::FailDialog)); // the cash box is still exclusive and shown
    // The closing form finds another exclusive form still shown and opens nothing, yet its inner
    // form closes just the same. The queue must not cut the rest of the closing short.
    EXPECT_EQ(g_log, (std::vector<std::string>{"event301 10005", "inner close"}));
    // No exclusive form is left after this, and the waiting dialog opens.
    Close(UIFormType::BoxOfCashUI);
    EXPECT_TRUE(IsOpen(UIFormType::FailDialog));
}

TEST_F(Game_UIForms, InnerFormsFollowTheFormLifeCycle)
{
    ASSERT_GT(Open(UIFormType::UIMainForm).value_or(0), 0);
    UGuiForm* form = UIComponentExtend::GetUIForm(rig.ui, UIFormType::UIMainForm);
    ASSERT_NE(form, nullptr);
    // The loader placed in the template has registered its inner form with the outer form by the
    // time it is open.
    ASSERT_EQ(form->InnerForms().size(), 1u);
    EXPECT_EQ(form->InnerForms()[0]->AssetId, kInnerAsset);
    Close(UIFormType::UIMainForm);
    // Recycling is not part of the closing call; it happens in the next frame, and reopening
    // before that would give another order of entries.
    rig.Frame(); // the instance goes back to the pool
    ASSERT_GT(Open(UIFormType::UIMainForm).value_or(0), 0);
    // "inner init" stands there once although the form opens twice: the second opening reuses the
    // pooled instance with its inner form, which has been recycled but not built again.
    EXPECT_EQ(g_log, (std::vector<std::string>{"inner init", "event300 10000", "inner open", "open 10000 -",
                                               "event301 10000", "inner close", "inner recycle",
                                               "event300 10000", "inner open", "open 10000 -"}));
}

TEST_F(Game_UIForms, DepthIsGroupTimesTenThousandPlusPlaceTimesHundredPlusOwnOrder)
{
    framework::UIGroup* group = rig.ui.GetUIGroup("Loading-0");
    // The sums below build on this depth of 2, which gives the 20000 in them.
    ASSERT_EQ(group->Depth(), 2);
    int serials[3];
    // Three copies of one asset in the same group take places 1 to 3 in the order they open.
    for (int& s : serials)
        s = rig.ui.OpenUIForm(kLayered, "Loading-0");
    auto* third = dynamic_cast<UGuiForm*>(rig.ui.GetUIForm(serials[2]));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->OriginalDepth(), 5);
    // 2 * 10000 for the group, 3 * 100 for the third place and 5 for the order in the template
    // make 20305.
    EXPECT_EQ(third->Depth(), 20305);
    GameObject& go = third->GetGameObject();
    // The nested canvas keeps its distance from the form's canvas: 7 is 2 above 5, so 20305
    // becomes 20307.
    EXPECT_EQ(
        go.GetTransform().Find("Nested")->GetGameObject().GetComponent<engine::ui::Canvas>()->sortingOrder,
        20307);
    EXPECT_EQ(dynamic_cast<UGuiForm*>(rig.ui.GetUIForm(serials[0]))->Depth(), 20105);

    // The sorting helper follows its canvas; the effect packs its renderers around the form canvas.
    rig.Frame();
    auto helperOrder = [&]
    {
        return go.GetTransform()
            .Find("Helper")
            ->GetGameObject()
            .GetComponent<engine::ui::Canvas>()
            ->sortingOrder;
    };
    // The helper adds its own offset of 3 to the canvas it stands under: 20305 + 3.
    EXPECT_EQ(helperOrder(), 20308);
    std::vector<int> effect;
    for (auto* r :
         go.GetTransform().Find("Effect")->GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>())
        effect.push_back(r->sortingOrder);
    // The orders are packed around 20305, leaving that value to the canvas. Below it -1 becomes
    // 20304 and both -5 become 20303; from zero up, 0 becomes 20306 and 2 becomes 20307.
    EXPECT_EQ(effect, (std::vector<int>{20303, 20303, 20304, 20306, 20307}));

    // Moving the form to place 1 of a group at depth 3 moves everything with it.
    rig.ui.CloseUIForm(serials[0]);
    rig.ui.CloseUIForm(serials[1]);
    // The two forms opened earlier are closed, so the third moves to place 1. With the group at 3
    // that gives 30000 + 100 + 5, and the change is there without a frame in between.
    group->SetDepth(3);
    EXPECT_EQ(third->Depth(), 30105);
    EXPECT_EQ(
        go.GetTransform().Find("Nested")->GetGameObject().GetComponent<engine::ui::Canvas>()->sortingOrder,
        30107);
    EXPECT_EQ(helperOrder(), 30108);
    // The effect keeps its back parts behind the form however often it is sorted again.
    effect.clear();
    for (auto* r :
         go.GetTransform().Find("Effect")->GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>())
        effect.push_back(r->sortingOrder);
    // After the first sorting the renderers hold large positive numbers, so their sign no longer
    // tells back from front. The side has to come from the orders they had at the start.
    EXPECT_EQ(effect, (std::vector<int>{30103, 30103, 30104, 30106, 30107}));
}

TEST(Game_UISortingHelpers, EffectOrdersPackAroundTheCanvasAndHelpersWithoutCanvasUseTheirOffset)
{
    engine::Engine engine;
    GameObject* canvas = engine::ui::CreateUIObject("Canvas");
    canvas->AddComponent<engine::ui::Canvas>().sortingOrder = 100;
    GameObject* effect = engine::ui::CreateUIObject("Effect", &canvas->GetTransform());
    std::vector<engine::SpriteRenderer*> renderers;
    // The orders are mixed on purpose: the result is read back in the order of creation, so it
    // shows that sorting changes the numbers and not which renderer gets them.
    for (int order : {2, -1, -5, 0, -5})
    {
        auto& r = GameObject::Create("R", &effect->GetTransform())->AddComponent<engine::SpriteRenderer>();
        r.sortingOrder = order;
        renderers.push_back(&r);
    }
    auto& depth = effect->AddComponent<UIEffectDepth>();
    depth.Refresh();
    std::vector<int> orders;
    for (auto* r : renderers)
        orders.push_back(r->sortingOrder);
    // Around 100 the distinct orders take neighbouring numbers: -1 and -5 go to 99 and 98, 0 and 2
    // go to 101 and 102. Gaps between the original values are lost, and equal values stay equal.
    EXPECT_EQ(orders, (std::vector<int>{102, 99, 98, 101, 98}));

    // Nothing to sort keeps the base.
    GameObject* empty = engine::ui::CreateUIObject("Empty", &canvas->GetTransform());
    auto& none = empty->AddComponent<UIEffectDepth>();
    none.baseDepth = 40;
    none.Refresh();
    // The base is read from the canvas above even when there is nothing to sort, so the 40 set
    // before gives way to 100.
    EXPECT_EQ(none.baseDepth, 100);
    EXPECT_TRUE(none.renderers.empty());

    GameObject* loose = engine::ui::CreateUIObject("Loose");
    auto& helper = loose->AddComponent<UIDepth>();
    helper.sortingOrder = 3;
    helper.Refresh();
    // No canvas stands above this object and the test added none to it: the helper has brought its
    // own, and the offset is used as the order itself.
    EXPECT_EQ(loose->GetComponent<engine::ui::Canvas>()->sortingOrder, 3);
    // Takes effect at once, without another Refresh.
    helper.SetSortingOrderId(9);
    EXPECT_EQ(loose->GetComponent<engine::ui::Canvas>()->sortingOrder, 9);
    EXPECT_TRUE(helper.IsRefreshed());
}

TEST_F(Game_UIForms, FormOwnedListenersAreReplacedByKeyAndGoWhenTheFormCloses)
{
    ASSERT_GT(Open(UIFormType::UIMainForm).value_or(0), 0);
    UGuiForm* form = UIComponentExtend::GetUIForm(rig.ui, UIFormType::UIMainForm);
    int calls = 0;
    form->AddEventListener(Constant::Event::CurrencyChange,
                           EventManager::EventDelegate([&](const EventArgList&) { ++calls; }), "cash");
    // Same event and same key as before, so this listener takes the place of the first, and one
    // notification makes one call instead of two.
    form->AddEventListener(Constant::Event::CurrencyChange,
                           EventManager::EventDelegate([&](const EventArgList&) { ++calls; }), "cash");
    EventManager::Instance().NotifyEvent(Constant::Event::CurrencyChange);
    EXPECT_EQ(calls, 1);
    form->RemoveEventListener(Constant::Event::CurrencyChange, "other"); // not there: nothing happens
    EventManager::Instance().NotifyEvent(Constant::Event::CurrencyChange);
    EXPECT_EQ(calls, 2);
    Close(UIFormType::UIMainForm);
    EventManager::Instance().NotifyEvent(Constant::Event::CurrencyChange);
    // The count stays at 2 because closing the form has removed the listener it owned, though
    // nobody removed it by its key.
    EXPECT_EQ(calls, 2);
}

TEST_F(Game_UIForms, AFadeCloseFadesForThreeTenthsOfASecondThenCloses)
{
    ASSERT_GT(Open(UIFormType::UIMainForm).value_or(0), 0);
    UGuiForm* form = UIComponentExtend::GetUIForm(rig.ui, UIFormType::UIMainForm);
    rig.Frame();
    // With false the form fades first, so it still counts as open after the call.
    form->Close(false);
    EXPECT_TRUE(IsOpen(UIFormType::UIMainForm));
    EXPECT_LT(form->CanvasGroup()->alpha, 1.0f); // the first step happens on the call
    int frames = 0;
    float last = form->CanvasGroup()->alpha;
    while (IsOpen(UIFormType::UIMainForm) && frames < 100)
    {
        rig.Frame();
        ++frames;
        // The form may have closed in the frame just run, so its alpha is read only while it is
        // open.
        if (IsOpen(UIFormType::UIMainForm))
        {
            EXPECT_LE(form->CanvasGroup()->alpha, last);
            last = form->CanvasGroup()->alpha;
        }
    }
    EXPECT_NEAR(frames, 18, 1); // 0.3 s at 60 frames a second
    // Gives the closed form the frame it needs to go back to the pool before it is opened again.
    rig.Frame();
    ASSERT_GT(Open(UIFormType::UIMainForm).value_or(0), 0);
    form = UIComponentExtend::GetUIForm(rig.ui, UIFormType::UIMainForm);
    // The instance may be the one that has just faded out; opening must bring its alpha back to 1,
    // or the form would stay invisible.
    EXPECT_FLOAT_EQ(form->CanvasGroup()->alpha, 1.0f);
    // Close() closes at once.
    form->Close();
    EXPECT_FALSE(IsOpen(UIFormType::UIMainForm));
}

TEST_F(Game_UIForms, CloseAllEmptiesTheQueueAndClosesEverything)
{
    Open(UIFormType::SuccessDialog);
    Open(UIFormType::FailDialog);
    Open(UIFormType::LaunchUI);
    UIComponentExtend::CloseAllUIForms(rig.ui);
    EXPECT_TRUE(rig.ui.GetAllLoadedUIForms().empty());
    EXPECT_TRUE(rig.ui.CacheUIInfo().Empty());
    EXPECT_TRUE(rig.ui.ShowedUIInfo().Empty());
    // Closing SuccessDialog would normally let the queued FailDialog in. With everything closed
    // together, it must not appear.
    EXPECT_FALSE(IsOpen(UIFormType::FailDialog));
}

TEST_F(Game_UIForms, TheRunReportListsTheOpenFormIds)
{
    // The section reports on this rig's UI, which ends with the test, so it is removed as soon as
    // the report has been built.
    const int section = UIFormsReport::Register(rig.ui);
    Open(UIFormType::UIMainForm);
    Open(UIFormType::LaunchUI);
    Open(UIFormType::GlobalToast, "hi");
    const nlohmann::json report = engine::RunReport::Build();
    engine::RunReport::RemoveSection(section);
    // By group from the lowest (the toast goes over the launch page), then in the order they opened.
    EXPECT_EQ(report["forms"], nlohmann::json::parse("[10000, 10003, 10004]"));
}

TEST_F(Game_UIForms, LoadersBringInTheirTemplatesOnceAndStayEmptyWithoutOne)
{
    engine::ui::RegisterUITemplate("Assets/Test/UI/Sparkle.prefab",
                                   [](GameObject& root)
                                   {
                                       GameObject::Create("Back", &root.GetTransform())
                                           ->AddComponent<engine::SpriteRenderer>()
                                           .sortingOrder = -1;
                                       GameObject::Create("Front", &root.GetTransform())
                                           ->AddComponent<engine::SpriteRenderer>()
                                           .sortingOrder = 4;
                                   });
    // Replaces the fixture's resolver for this test: 88001 leads to a real template, 88002 to a
    // name without a template, and other ids to nothing.
    UIAssets::SetResolver(
        [](int id) -> std::optional<std::string>
        {
            if (id == 88001) return std::string("Assets/Test/UI/Sparkle.prefab");
            if (id == 88002) return std::string("Assets/Test/UI/NoSuchEffect.prefab");
            return std::nullopt;
        });
    GameObject* canvas = engine::ui::CreateRootCanvas("Effects", 400);
    auto make = [&](int asset)
    {
        GameObject* go = engine::ui::CreateUIObject("Loader", &canvas->GetTransform());
        // The loader loads when it becomes active, so the object is kept inactive until the asset
        // id is set.
        go->SetActive(false);
        auto& loader = go->AddComponent<UIEffectLoader>();
        loader.EffectAssetId = asset;
        go->SetActive(true);
        return &loader;
    };
    UIEffectLoader* loader = make(88001);
    // Loading is finished on activation, with no frame run in between.
    ASSERT_TRUE(loader->Loaded);
    ASSERT_TRUE(loader->EffectTrans);
    EXPECT_EQ(loader->EffectTrans->GetGameObject().GetLayer(), Constant::Layer::FXLayerId());
    // The effects layer is given to the children as well as to the root of the effect.
    EXPECT_EQ(loader->EffectTrans->Find("Back")->GetGameObject().GetLayer(), Constant::Layer::FXLayerId());
    rig.Frame(); // the effect's sorter starts and packs its renderers around the canvas at 400
    // -1 is the one order below zero and lands just under the canvas at 400; the Front part with
    // order 4 lands just above it at 401.
    EXPECT_EQ(loader->EffectTrans->Find("Back")
                  ->GetGameObject()
                  .GetComponent<engine::SpriteRenderer>()
                  ->sortingOrder,
              399);
    EXPECT_EQ(loader->EffectTrans->Find("Front")
                  ->GetGameObject()
                  .GetComponent<engine::SpriteRenderer>()
                  ->sortingOrder,
              401);
    loader->LoadEffect(); // loaded already: nothing new
    // A second load would have added another child under the loader.
    EXPECT_EQ(loader->GetTransform().GetChildCount(), 1);

    // The id resolves to a name but no template is registered under it; the loader stays unloaded
    // and the test goes on.
    EXPECT_FALSE(make(88002)->Loaded);
    GameObject* place = engine::ui::CreateUIObject("InnerPlace", &canvas->GetTransform());
    auto& inner = place->AddComponent<InnerFormLoader>();
    inner.innerformId = 88002;
    // The same missing template seen through the inner form loader: asking for the form gives null
    // instead of a half-built one.
    EXPECT_EQ(inner.GetInnerForm(), nullptr);
    EXPECT_FALSE(inner.Loaded());
}
