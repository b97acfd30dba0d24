// The saved game at start, in the whole game: a disk with no room left still plays it and says why nothing
// will be saved; a record that cannot be read starts its feature again, is named in the report and is told.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/formats/FileUtil.h"
#include "engine/formats/ScratchDir.h"
#include "engine/storage/FullDiskVfs.h"
#include "game/core/BaseProxy.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRLevelIncomeConfig.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/UserProxy.h"
#include "game/localization/GameText.h"
#include "game/services/analytics/TransferTypes.h"
#include "game/startup/ProcedureSuccess.h"
#include "game/startup/StartupRig.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/forms/GlobalToast.h"
#include "game/ui/forms/LaunchPage.h"
#include "game/world/level/GameManager.h"

using namespace Quindle;

namespace
{

namespace fs = std::filesystem;

// A returning player's store on the second floor, with `records` written over it.
void Seed(const fs::path& folder, const std::vector<std::pair<std::string, std::string>>& records)
{
    // This store is the test's own and writes the file that the rig's preferences read at start,
    // so seeding has to happen before the rig is made. A failed ASSERT here only returns from
    // Seed; the calling test carries on.
    engine::PreferenceStore store;
    ASSERT_TRUE(store.Open(folder / engine::Preferences::kFileName));
    store.SetInt("EULA", 1);
    for (const char* key : test::FloorStoriesTold)
        store.SetInt(key, 1);
    store.SetString("UserProxy", R"({"Level":2,"MaxLevel":2})");
    store.SetString("ActivateVersion", "5.2.0");
    // Written last, so a record in the list replaces a default above with the same key.
    for (const auto& [key, text] : records)
        store.SetString(key, text);
    ASSERT_TRUE(store.Save());
}

// One toast as it was when first seen. The text is copied, so it can be checked after the form has
// closed.
struct Toast
{
    std::string text;
    bool overLaunchPage = false;
};

// Plays the start-up into the world, keeping each toast once as it first shows.
bool RunToWorld(test::StartupRig& rig, std::vector<Toast>& toasts)
{
    // Toasts are told apart by the address of their form. One that stays up over many frames is
    // kept once, and a frame without a toast resets this to null, so a form used again after a gap
    // counts as new.
    const GlobalToast* last = nullptr;
    return rig.RunUntil(
        [&]
        {
            framework::UIManager* ui = GameEntry::UI();
            // The condition also runs on frames before there is a UI. A toast that is not null
            // implies a UI that is not null, which is why the push below may dereference it.
            const auto* toast = ui ? dynamic_cast<const GlobalToast*>(
                                         UIComponentExtend::GetUIForm(*ui, UIFormType::GlobalToast))
                                   : nullptr;
            if (toast && toast != last)
                toasts.push_back(
                    {toast->textLab->text, UIComponentExtend::HasUIForm(*ui, UIFormType::LaunchUI)});
            last = toast;
            const GameManager* gm = GameManager::Instance();
            return rig.CurrentAs<ProcedureSuccess>() && gm && gm->gameState() == GameState::Playing;
        },
        2400);
}

// What a first visit of the second floor pays: the seeded store holds no record of the floor yet.
std::int64_t FloorIncome()
{
    // Ask only once the start-up has loaded the tables. A missing table or row gives -1, so the
    // cash comparison fails (4321 would become 4320) instead of the test crashing on a null row.
    const auto* incomes = ProxyManager::Table<DRLevelIncomeConfig>();
    const DRLevelIncomeConfig* row = incomes ? incomes->GetDataRow(2) : nullptr;
    return row ? row->InitialIncome() : -1;
}

int Count(const std::vector<Toast>& toasts, const std::string& text)
{
    return static_cast<int>(
        std::count_if(toasts.begin(), toasts.end(), [&](const Toast& t) { return t.text == text; }));
}

} // namespace

TEST(Game_SavedGameAtStart, AFullDiskPlaysTheSavedGameAndSaysWhyNothingWillBeSaved)
{
    test::ScratchDir data;
    Seed(data.Path(), {{"ItemProxy", R"({"items":[{"itemId":1,"count":4321,"decimalCount":4321}]})"}});
    const auto before = engine::FileUtil::ReadAllBytes(data.Path() / engine::Preferences::kFileName);
    {
        // Made before the rig and so destroyed after it: the disk is still full while the rig
        // shuts down, and the byte comparison after this block covers a save at exit too.
        test::FullDisk full;
        test::StartupRig rig(QUINDLE_ASSET_ROOT, {}, true, data.Path());
        std::vector<Toast> toasts;
        ASSERT_TRUE(RunToWorld(rig, toasts));
        rig.Frames(120);
        EXPECT_EQ(ProxyManager::Get<ItemProxy>()->ItemDecimalCount(ItemProxy::CashId).ToString(),
                  std::to_string(4321 + FloorIncome()));
        EXPECT_EQ(ProxyManager::Get<UserProxy>()->Level(), 2);
        EXPECT_TRUE(engine::Preferences::Current().ReadOnly()) << engine::Preferences::Problem();
        // The store never opened, yet the level and cash above came from it: the record was read,
        // and only writing is off.
        EXPECT_FALSE(engine::Preferences::Current().IsOpen());
        const std::string unsaved = GameText::Get(LaunchPage::UnsavedProgressText);
        // An ASSERT, because the lookup below dereferences its result and would read past the end
        // if no toast matched.
        ASSERT_EQ(Count(toasts, unsaved), 1) << "told once, however many saves fail";
        EXPECT_TRUE(
            std::find_if(toasts.begin(), toasts.end(), [&](const Toast& t) { return t.text == unsaved; })
                ->overLaunchPage);
    }
    EXPECT_EQ(engine::FileUtil::ReadAllBytes(data.Path() / engine::Preferences::kFileName), before)
        << "the saved game on the full disk is left as it was";
}

TEST(Game_SavedGameAtStart, DamagedRecordsStartAgainAreNamedAndToldOnce)
{
    test::ScratchDir data;
    // Two kinds of damage: this text is well-formed JSON whose number is beyond a double (about
    // 1.8e308 at most), while the RankProxy text below never closes its array.
    const std::string items = R"({"items":[{"itemId":1,"count":1e400,"decimalCount":1e400}]})";
    Seed(data.Path(), {{"ItemProxy", items}, {"RankProxy", R"({"GetRankTitleId":[5)"}});
    test::StartupRig rig(QUINDLE_ASSET_ROOT, {}, true, data.Path());
    std::vector<Toast> toasts;
    ASSERT_TRUE(RunToWorld(rig, toasts));
    rig.Frames(120);
    EXPECT_EQ(ProxyManager::Get<ItemProxy>()->ItemDecimalCount(ItemProxy::CashId).ToString(),
              std::to_string(FloorIncome()));
    // The unreadable text is kept unchanged under the key with ".damaged" added, so starting again
    // does not lose it.
    EXPECT_EQ(engine::Preferences::GetString("ItemProxy.damaged"), items);
    // What the report's "preferences" section says as "notice".
    const std::string notice = engine::Preferences::Current().Notice();
    EXPECT_NE(notice.find("'ItemProxy'"), std::string::npos) << notice;
    EXPECT_NE(notice.find("'RankProxy'"), std::string::npos) << notice;
    // Two records are damaged, but the player gets one toast for both.
    EXPECT_EQ(Count(toasts, GameText::Get(BaseProxy::DamagedRecordText)), 1);
}

// A disk that fills while the world plays: the next save fails, and the player is told once, over the world.
TEST(Game_SavedGameAtStart, ASaveThatFailsInTheWorldIsToldOverIt)
{
    // Starts with room, so the store opens normally; SetFull below fills the disk in mid-game.
    test::FullDisk disk(false);
    test::StartupRig rig;
    std::vector<Toast> toasts;
    ASSERT_TRUE(RunToWorld(rig, toasts));
    rig.Frames(200);
    // The store must be open here, or the toast could come from a failed open rather than a failed
    // save.
    ASSERT_TRUE(engine::Preferences::Current().IsOpen());
    const std::string unsaved = GameText::Get(LaunchPage::UnsavedProgressText);
    disk.SetFull(true);
    ProxyManager::Get<ItemProxy>()->AddItem(ItemProxy::CashId, 5, CoinTransferType::Undefine,
                                            engine::Decimal(5));
    const GlobalToast* shown = nullptr;
    ASSERT_TRUE(rig.RunUntil(
        [&]
        {
            framework::UIManager* ui = GameEntry::UI();
            shown =
                dynamic_cast<const GlobalToast*>(UIComponentExtend::GetUIForm(*ui, UIFormType::GlobalToast));
            return shown && shown->textLab->text == unsaved;
        },
        600));
    EXPECT_TRUE(UIComponentExtend::HasUIForm(*GameEntry::UI(), UIFormType::UIMainForm));
    EXPECT_GE(engine::Preferences::Current().SaveFailures(), 1);
    // Later saves keep failing and are not told again.
    ProxyManager::Get<ItemProxy>()->AddItem(ItemProxy::CashId, 5, CoinTransferType::Undefine,
                                            engine::Decimal(5));
    rig.Frames(300);
    ProxyManager::Get<ItemProxy>()->AddItem(ItemProxy::CashId, 5, CoinTransferType::Undefine,
                                            engine::Decimal(5));
    std::vector<Toast> later;
    // Starting from null, a toast still up from the first telling would count as new, so the
    // frames run above have to outlast it.
    const GlobalToast* last = nullptr;
    // The condition never holds, so this runs to its limit just to collect toasts, and the result
    // is ignored.
    rig.RunUntil(
        [&]
        {
            framework::UIManager* ui = GameEntry::UI();
            const auto* toast =
                dynamic_cast<const GlobalToast*>(UIComponentExtend::GetUIForm(*ui, UIFormType::GlobalToast));
            if (toast && toast != last) later.push_back({toast->textLab->text, false});
            last = toast;
            return false;
        },
        900);
    // Without further failed saves, the absence of a second toast would prove nothing.
    EXPECT_GE(engine::Preferences::Current().SaveFailures(), 2);
    EXPECT_EQ(Count(later, unsaved), 0);
}
