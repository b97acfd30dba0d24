// The forms of the game and where each one's layout is built.
#include "game/startup/UIFormTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"
#include "game/meta/SettingDialog.h"
#include "game/services/ads/VideoPlayerUI.h"
#include "game/services/forms/ADBreakUI.h"
#include "game/services/forms/AdDialogUI.h"
#include "game/services/forms/IAPStoreUI.h"
#include "game/services/forms/NoAdsDialog.h"
#include "game/services/forms/ScoreGuideUI.h"
#include "game/services/forms/UIAdExpV512.h"
#include "game/startup/GameFeatures.h"
#include "game/startup/MainFormSlotsWiring.h"
#include "game/ui/UIAssets.h"
#include "game/ui/forms/CheckNetwalkDialog.h"
#include "game/ui/forms/GlobalToast.h"
#include "game/ui/forms/LaunchPage.h"
#include "game/ui/forms/LoadingUI.h"
#include "game/ui/forms/SelectionDialogUI.h"
#include "game/ui/forms/UILaunchCandy.h"
#include "game/world/agents/forms/OverseerRepurchaseDialog.h"
#include "game/world/agents/forms/UIAIPorterUpgrade.h"
#include "game/world/agents/forms/UIOverseerUpgrade.h"
#include "game/world/boosts/forms/EarnOfflineDialog.h"
#include "game/world/boosts/forms/PriceMultiplierDialog.h"
#include "game/world/boosts/forms/ProductSystemRewardDialog.h"
#include "game/world/boosts/forms/SelectProductDialog.h"
#include "game/world/boosts/forms/UIBoxOfCash.h"
#include "game/world/boosts/forms/UIBoxOfDiamond.h"
#include "game/world/boosts/forms/UIDoubleRevenue.h"
#include "game/world/forms/SuccessDialog.h"
#include "game/world/forms/UIFactoryImprovement.h"
#include "game/world/forms/UIFloatForm.h"
#include "game/world/forms/UIMainForm.h"
#include "game/world/forms/UIMapSelect.h"
#include "game/world/lifts/forms/UIMyFactory.h"
#include "game/world/lines/forms/CBeltLevelUpPoint.h"
#include "game/world/lines/forms/UICBeltManager.h"
#include "game/world/lines/forms/UICBeltUpgrade.h"
#include "game/world/lines/forms/UIClientOrder.h"
#include "game/world/stores/forms/StoreLevelUpPoint.h"
#include "game/world/stores/forms/UIStoreUpgrade.h"

namespace Quindle
{

namespace
{
// One row of the table below. Forms() reads the id and the asset name, RegisterAll() the asset
// name and the builder, so a single row serves both.
struct Builder
{
    UIFormType form;
    // Points at a string literal, which lasts for the whole run. The part before the "#" need not
    // be the enumerator's name: LaunchUI stands with "UILaunchPage#10003". Change it only together
    // with the form's row in the UI form table.
    const char* assetName;
    // A plain function pointer: a static BuildLayout fits, a lambda with captures does not. A
    // layout that needs more than the root gets a wrapper such as BuildMainForm.
    void (*build)(engine::GameObject&);
};

// The main screen lays out the slots the features registered.
void BuildMainForm(engine::GameObject& root)
{
    // Made at the first build of the main form and kept, so each later build lays out the same
    // slots object. Make() must therefore not be reached before the features have registered their
    // slots.
    static const std::shared_ptr<const MainFormSlots> slots = MainFormSlotsWiring::Make();
    UIMainForm::BuildLayout(root, *slots);
}

// The rows stand in no order of number (10000 is followed by 10027 and 10041), and nothing here
// looks a form up by its position. Their order is only the order in which Forms() lists them and
// RegisterAll() registers them. A form that a feature adds through the registry needs no row here.
const Builder kBuilders[] = {
    {UIFormType::UIMainForm, "UIMainForm#10000", &BuildMainForm},
    {UIFormType::UICBeltUpgrade, "UICBeltUpgrade#10027", &UICBeltUpgrade::BuildLayout},
    {UIFormType::CBeltLevelUpPoint, "CBeltLevelUpPoint#10041", &CBeltLevelUpPoint::BuildLayout},
    {UIFormType::SettingUI, "SettingUI#10001", &SettingDialog::BuildLayout},
    {UIFormType::ScoreGuideUI, "ScoreGuideUI#10002", &ScoreGuideUI::BuildLayout},
    {UIFormType::LaunchUI, "UILaunchPage#10003", &LaunchPage::BuildLayout},
    {UIFormType::GlobalToast, "GlobalToast#10004", &GlobalToast::BuildLayout},
    {UIFormType::LoadingUI, "LoadingUI#10014", &LoadingUI::BuildLayout},
    {UIFormType::IAPStoreUI, "IAPStoreUI#10015", &IAPStoreUI::BuildLayout},
    {UIFormType::SelectionDialog, "SelectionDialog#10017", &SelectionDialogUI::BuildLayout},
    {UIFormType::AdDialog, "AdDialog#10018", &AdDialogUI::BuildLayout},
    {UIFormType::ADBreakUI, "ADBreakUI#10022", &ADBreakUI::BuildLayout},
    {UIFormType::UIAdExpV512, "UIAdExpV512#10048", &UIAdExpV512::BuildLayout},
    {UIFormType::UILaunchCandy, "UILaunchCandy#10049", &UILaunchCandy::BuildLayout},
    {UIFormType::NoAdsDialog, "NoAdsDialog#10089", &NoAdsDialog::BuildLayout},
    {UIFormType::OverseerRepurchaseDialog, "OverseerRepurchaseDialog#10021",
     &OverseerRepurchaseDialog::BuildLayout},
    {UIFormType::CheckNetwork, "CheckNetwork#10200", &CheckNetwalkDialog::BuildLayout},
    {UIFormType::VideoPlayerUI, "VideoPlayerUI#10201", &VideoPlayerUI::BuildLayout},
    {UIFormType::SuccessDialog, "SuccessDialog#10005", &Pombrel::Game::Common::SuccessDialog::BuildLayout},
    {UIFormType::FailDialog, "FailDialog#10006", &Pombrel::Game::Common::FailDialog::BuildLayout},
    {UIFormType::UIMapSelect, "UIMapSelect#10084", &Pombrel::Game::Common::UIMapSelect::BuildLayout},
    {UIFormType::UIFloat, "UIFloat#10997", &UIFloatForm::BuildLayout},
    {UIFormType::MyFactoryDialog, "MyFactoryDialog#10099", &UIMyFactory::BuildLayout},
    {UIFormType::MyFactoryOpenDialog, "MyFactoryOpenDialog#10100", &UIMyFactoryOpen::BuildLayout},
    {UIFormType::UICBeltManager, "UICBeltManager#10023", &UICBeltManager::BuildLayout},
    {UIFormType::UIAiPorterUpgrade, "UIAiPorterUpgrade#10029", &UIAIPorterUpgrade::BuildLayout},
    {UIFormType::UIOverseerUpgrade, "UIOverseerUpgrade#10030", &UIOverseerUpgrade::BuildLayout},
    {UIFormType::UIStoreUpgrade, "UIStoreUpgrade#10042", &UIStoreUpgrade::BuildLayout},
    {UIFormType::StoreLevelUpPoint, "StoreLevelUpPoint#10043", &StoreLevelUpPoint::BuildLayout},
    {UIFormType::BoxOfCashUI, "BoxOfCashUI#10011", &UIBoxOfCash::BuildLayout},
    {UIFormType::BoxOfDiamondUI, "BoxOfDiamondUI#10013", &UIBoxOfDiamond::BuildLayout},
    {UIFormType::UIDoubleRevenue, "UIDoubleRevenue#10020", &UIDoubleRevenue::BuildLayout},
    {UIFormType::UIFactoryImprovement, "UIFactoryImprovement#10012", &UIFactoryImprovement::BuildLayout},
    {UIFormType::SelectProductDialog, "SelectProductDialog#10031", &SelectProductDialog::BuildLayout},
    {UIFormType::ProductSystemRewardDialog, "ProductSystemRewardDialog#10081",
     &ProductSystemRewardDialog::BuildLayout},
    {UIFormType::PriceMultiplierDialog, "PriceMultiplierDialog#10087", &PriceMultiplierDialog::BuildLayout},
    {UIFormType::PriceMultiplierShowDialog, "PriceMultiplierShowDialog#10088",
     &PriceMultiplierShowDialog::BuildLayout},
    {UIFormType::EarnOfflineDialog, "EarnOfflineDialog#10092", &EarnOfflineDialog::BuildLayout},
    {UIFormType::ClientOrderUI, "ClientOrderUI#10034", &UIClientOrder::BuildLayout},
    {UIFormType::DoubleRevenueDialog, "DoubleRevenueDialog#10093", &DoubleRevenueDialog::BuildLayout},
};
} // namespace

// Joins the table's forms and the features' forms into one list. It is built at the first call and
// never again, so a form that a feature registers after that call would be missing from it, though
// a later RegisterAll() would still register its template. The returned reference stays valid for
// the rest of the run.
const std::vector<UIFormTemplates::Entry>& UIFormTemplates::Forms()
{
    static const std::vector<Entry> forms = []
    {
        std::vector<Entry> out;
        // The literal is copied into the entry's own std::string.
        for (const Builder& b : kBuilders)
            out.push_back({b.form, b.assetName});
        // The features' forms follow the table's, in the order the registry holds them.
        for (const GameRegistry::Form& f : GameFeatures::Registry().Forms())
            out.push_back({f.form, f.assetName});
        return out;
    }();
    return forms;
}

// Keeps no list of its own between calls: the table and the registry are walked anew each time, so
// forms added since the last call are picked up. The features' forms must be in the registry
// before the call that is to register them.
void UIFormTemplates::RegisterAll()
{
    // Takes a std::function so that the table's function pointers and the registry's builders go
    // through the same path and get the same root set-up.
    const auto add = [](const std::string& assetName, std::function<void(engine::GameObject&)> build)
    {
        // The template is stored under the name FormAssetName makes of the row's name, not under
        // the bare "UIMainForm#10000". The builder is moved into the lambda, because the template
        // is used long after this call has returned.
        engine::ui::RegisterUITemplate(UIAssets::FormAssetName(assetName),
                                       [build = std::move(build)](engine::GameObject& root)
                                       {
                                           // Set before the layout runs, so the builder already
                                           // finds this layer on the root, and a layer it sets
                                           // itself is not overwritten.
                                           root.SetLayer(5);
                                           build(root);
                                       });
    };
    // The table goes first and the features after it, the same order as in Forms().
    for (const Builder& b : kBuilders)
        add(b.assetName, b.build);
    // The forms the features registered themselves, and what the forms ask of features they do not include.
    for (const GameRegistry::Form& f : GameFeatures::Registry().Forms())
        add(f.assetName, f.build);
    // Comes last, so that a step waiting for this moment finds the templates of both loops
    // registered. It runs at each call of RegisterAll(), so such a step has to bear being
    // repeated.
    GameFeatures::Registry().Run(StartupMoment::FormsRegistered);
}

} // namespace Quindle
