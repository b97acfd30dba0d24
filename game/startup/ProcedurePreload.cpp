// Preload: issuing every start-up load, counting them in, reporting the ones that fail, then the idle world.
#include "game/startup/ProcedurePreload.h"

#include "game/datatables/DRLevel.h"
#include "game/economy/Rewards.h"
#include "game/world/level/GameManager.h"

#include <chrono>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "framework/config/ConfigEvents.h"
#include "framework/config/ConfigManager.h"
#include "framework/datatable/DataTableEvents.h"
#include "framework/event/EventManager.h"
#include "framework/localization/LocalizationEvents.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/resource/IResourceManager.h"
#include "framework/setting/SettingManager.h"
#include "framework/ui/UIFormEvents.h"
#include "framework/ui/UIManager.h"
#include "game/core/Constant.h"
#include "game/core/CsvConfigHelper.h"
#include "game/core/EventManager.h"
#include "game/core/GameEntry.h"
#include "game/core/LocalDateTime.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DataTableExtension.h"
#include "game/economy/Grants.h"
#include "game/resources/AssetTableRegistry.h"
#include "game/resources/AssetTableXMLProvider.h"
#include "game/resources/AssetUtility.h"
#include "game/resources/PrefabPoolManager.h"
#include "game/resources/ResourceExtension.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/forms/IAPStoreUI.h"
#include "game/services/purchases/IAPManager.h"
#include "game/services/sdk/NativeBridge.h"
#include "game/startup/FrameworkComponent.h"
#include "game/startup/GameFeatures.h"
#include "game/startup/SceneForms.h"
#include "game/startup/StartupFailures.h"
#include "game/ui/BackKey.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/UIFormMonitor.h"
#include "game/ui/UITextLocalization.h"

namespace Quindle
{

namespace
{
// Connects the purchase manager to the economy: the product id itself is the key of the grant row,
// so a product and its row must carry the same id. OnEnter installs the one instance.
struct StoreGrants : ProductGrants
{
    // A pack bought in the store is credited and saved at once, and then its diamonds fly from the pack to
    // the counter. A row that cannot be given leaves the purchase with the store.
    bool Grant(const std::string& productId) override
    {
        const GrantRow* row = Grants::Find(productId);
        // An id without a grant row gives nothing and answers false.
        if (!row) return false;
        const int diamonds = Grants::Diamonds(*row);
        // The flight needs both an amount and a place to start from. With 0 diamonds the button is
        // not even looked up, and without a button `from` is null too; either way an empty Flight
        // is passed and the row is still given.
        engine::Transform* from = diamonds > 0 ? IAPStoreUI::PackButton(productId) : nullptr;
        return Rewards::Give(*row, 1, {},
                             from ? Rewards::Icons(from, FlyType::Daimond, diamonds) : Rewards::Flight{});
    }
};
} // namespace

namespace
{
// The steady clock does not jump when the device's time is changed, so the difference of two
// readings is never negative. Its origin means nothing: use the result for differences, not as a
// time of day.
double NowMilliseconds()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Formats for the log with two decimals: 12.5 gives "12.50 ms".
std::string Milliseconds(double ms)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f ms", ms);
    return buffer;
}

// The table name of a data-table asset: "Assets/.../DataTables/Item.bytes" gives "Item".
std::string TableNameOf(const std::string& assetName)
{
    std::string name = assetName;
    // The folders go first, so a dot in a folder name cannot be taken for the extension:
    // "a.b/Item" becomes "Item" here and then has no dot left to cut. A name without a slash or a
    // dot passes through unchanged.
    if (const std::size_t slash = name.find_last_of('/'); slash != std::string::npos)
        name.erase(0, slash + 1);
    if (const std::size_t dot = name.find_last_of('.'); dot != std::string::npos) name.resize(dot);
    return name;
}

// Casting the pointer rather than the reference gives null for an event of another type instead of
// throwing. The handlers below test for that before they read the arguments.
template <typename T> const T* As(const framework::GameEventArgs& e)
{
    return dynamic_cast<const T*>(&e);
}
} // namespace

// Puts every counter, flag and timing back to its starting value. It drops m_subscribed without
// going to the event manager, so the handlers must be removed before this runs: afterwards
// Unsubscribe finds the flag off and returns at once.
void ProcedurePreload::Clear()
{
    ProcedureBase::Clear();
    m_LoadedFlag.clear();
    excelLoadedIndex = 0;
    m_IsInitProxy = false;
    m_Agree = false;
    m_loadingForm.Reset();
    m_process = 0;
    allPreload.clear();
    loadedNum = 0;
    deltaFix = 0;
    m_subscribed = false;
    // Callbacks that still hold the weak handle find it expired from here on.
    m_self.reset();
    m_loadMilliseconds.clear();
    m_assetTableIssued = 0;
    m_preloadStarted = 0;
    m_loadTimesLogged = false;
    m_assetTableLoaded = false;
}

// The keys whose flag is still false. A load in flight and one that failed look the same here,
// since a failure leaves its flag as it was; StartupFailures holds the difference. The list is
// also empty before the first load is registered, so empty alone does not mean finished.
std::vector<std::string> ProcedurePreload::PendingLoads() const
{
    std::vector<std::string> pending;
    for (const auto& [key, loaded] : m_LoadedFlag)
        if (!loaded) pending.push_back(key);
    return pending;
}

void ProcedurePreload::OnEnter(ProcedureOwner& procedureOwner)
{
    ProcedureBase::OnEnter(procedureOwner);
    // A small shared box around the plain pointer; it does not own the procedure. Resource
    // callbacks keep a weak handle to the box and do nothing once it is gone. It must exist before
    // PreloadResources, because LoadAssetTable copies the handle into its callbacks, and each
    // entry makes a new box, so callbacks of an earlier entry stay dead.
    m_self = std::make_shared<ProcedurePreload*>(this);
    m_LoadedFlag.clear();
    if (framework::SettingManager* setting = GameEntry::Setting()) setting->Save();
    PreloadResources();
    // Every outcome is delivered on a later frame, so subscribing after the loads were issued loses none.
    Subscribe();
    // After Subscribe, so that the handlers for the page's success and failure are already in
    // place.
    OpenLaunchPage();
    m_process = 0;
    // The ads manager first: its first use starts the ads service. The tween engine has no fixed capacity.
    CPAdManager::Instance()->Init();
    // What a purchase gives is a grant row of the economy.
    static StoreGrants grants;
    // The grants are set before the manager is initialised, so it does not start without them. The
    // object is static, so the address given here stays valid after OnEnter returns.
    IAPManager::Instance()->SetGrants(&grants);
    IAPManager::Instance()->Initilize();
    UIFormMonitor::Instance().Init();
    // Escape, or a phone's back button, closes what is on top from the launch page on.
    BackKey::Instance()->Init();
}

// Issues the loads and waits for none of them. Each loader enters its key in m_LoadedFlag as false
// before it asks for anything, and OnUpdate holds the game here until each key has turned true.
void ProcedurePreload::PreloadResources()
{
    m_preloadStarted = NowMilliseconds();
    LoadConfig();
    LoadDataTables();
    LoadDictionary();
    LoadAssetTable();
}

void ProcedurePreload::LoadConfig()
{
    // The asset name doubles as the flag's key: the success event brings the same name back, and
    // OnLoadConfigSuccess flips the flag under it. A key built in another way would leave this
    // entry false for good.
    const std::string key = AssetUtility::GetConfigAsset(ConfigName, false);
    // Registered before the manager is checked, so a missing manager also keeps the preload from
    // finishing instead of passing unnoticed.
    m_LoadedFlag[key] = false;
    framework::ConfigManager* config = GameEntry::Config();
    if (!config)
    {
        StartupFailures::Add("global configuration", key, "the game has no configuration manager");
        return;
    }
    const double start = NowMilliseconds();
    // `this` travels as user data. The events reach every subscriber, and the handlers use it to
    // tell the preload's own loads from reads issued elsewhere.
    config->ReadData(key, 0, this);
    // The time of the ReadData call alone, without the wait for its event. It is stored in time
    // for the log line, because the event comes on a later frame.
    m_loadMilliseconds[key] = NowMilliseconds() - start;
}

// Issues one read for each name in DataTableNames, with a flag of its own. Without a data-table
// manager each table is reported separately.
void ProcedurePreload::LoadDataTables()
{
    framework::DataTableManager* tables = GameEntry::DataTable();
    for (std::string_view name : DataTableNames)
    {
        const std::string key = AssetUtility::GetDataTableAsset(name, true);
        m_LoadedFlag[key] = false;
        const double start = NowMilliseconds();
        // A read that is not even issued (no row class, or the table was read before) would never answer:
        // it is a failure of its own, not a silent wait.
        if (!tables || !DataTableExtension::LoadDataTable(*tables, name, key, this))
        {
            StartupFailures::Add("data table '" + std::string(name) + "'", key,
                                 tables ? "the table has no row class or was already read"
                                        : "the game has no data-table manager");
            // The loop goes on, so one bad table does not hide the failures of those after it. Its
            // flag stays false and it gets no load time.
            continue;
        }
        m_loadMilliseconds[key] = NowMilliseconds() - start;
    }
}

void ProcedurePreload::LoadDictionary()
{
    framework::LocalizationManager* localization = GameEntry::Localization();
    // The language is the one the launch procedure has settled by now, so the text table read here
    // matches it. The "English" fallback just gives the failure report below a complete asset
    // name, since nothing is read without the manager.
    const std::string language = localization ? framework::ToString(localization->GetLanguage()) : "English";
    const std::string key = AssetUtility::GetDictionaryAsset("uiText_" + language, false);
    m_LoadedFlag[key] = false;
    if (!localization)
    {
        StartupFailures::Add("text table", key, "the game has no localization manager");
        return;
    }
    const double start = NowMilliseconds();
    localization->ReadData(key, 0, this);
    m_loadMilliseconds[key] = NowMilliseconds() - start;
}

// Unlike the other loads, this one answers through callbacks of its own rather than through
// events. The flag's key comes from AssetTableKey and is not the asset's path: the flag and the
// timing use the key, failure reports use the path.
void ProcedurePreload::LoadAssetTable()
{
    const std::string key = AssetTableKey(AssetTableName);
    m_LoadedFlag[key] = false;
    // The flag for the template preload is registered already here, although its list is built
    // only once the asset table is in. Otherwise every known flag could be true before the
    // templates are loaded, and OnUpdate would let the game go on.
    m_LoadedFlag[PreloadKey] = false;
    const std::string assetName = AssetUtility::GetAssetTable(AssetTableName);
    framework::IResourceManager* resource = GameEntry::Resource();
    if (!resource)
    {
        StartupFailures::Add("asset table", assetName, "the game has no resource manager");
        return;
    }
    auto callbacks = std::make_shared<framework::LoadAssetCallbacks>();
    // The callbacks hold the weak handle and not `this`, because they may run after the procedure
    // was left or destroyed.
    std::weak_ptr<ProcedurePreload*> self = m_self;
    callbacks->success = [self](const std::string& name, const framework::Asset& asset, float duration,
                                const framework::UserData&)
    {
        auto alive = self.lock();
        if (!alive) return;
        const framework::TextAsset* text = asset.Text();
        if (!text)
        {
            (*alive)->OnAssetTableFailed(name, "the asset is not a text asset");
            return;
        }
        (*alive)->OnAssetTableLoaded(name, text->text, duration);
    };
    callbacks->failure = [self](const std::string& name, framework::LoadResourceStatus,
                                const std::string& error, const framework::UserData&)
    {
        if (auto alive = self.lock()) (*alive)->OnAssetTableFailed(name, error);
    };
    // Taken before the request, since OnAssetTableLoaded subtracts it when the answer arrives.
    m_assetTableIssued = NowMilliseconds();
    resource->LoadAsset(assetName, framework::AssetType::Text, AssetTablePriority, callbacks, {});
}

// Opens the page without keeping it; OnOpenUIFormSuccess stores the reference when the form is
// there. The user data is the ILaunchPageHost pointer, not the plain `this` of the other loads,
// and the failure handler has to compare with that same pointer.
void ProcedurePreload::OpenLaunchPage()
{
    framework::UIManager* ui = GameEntry::UI();
    const std::string asset = AssetUtility::GetUIPrefab(LaunchPageAsset);
    if (!ui)
    {
        StartupFailures::Add("launch page", asset, "the game has no UI manager");
        return;
    }
    // The page keeps the procedure to tell it when its bar is full.
    ui->OpenUIForm(asset, LaunchPageGroup, LaunchPagePriority, false, static_cast<ILaunchPageHost*>(this));
}

// Registers a success and a failure handler for each of the configuration, the data tables, the
// text table and the forms. m_subscribed makes a second call harmless; without an event manager it
// stays false, so a later call can still register. Each pair added here needs its counterpart in
// Unsubscribe.
void ProcedurePreload::Subscribe()
{
    framework::EventManager* events = GameEntry::Event();
    if (!events || m_subscribed) return;
    events->Subscribe(framework::LoadConfigSuccessEventArgs::EventId(),
                      {this, &ProcedurePreload::OnLoadConfigSuccess});
    events->Subscribe(framework::LoadConfigFailureEventArgs::EventId(),
                      {this, &ProcedurePreload::OnLoadConfigFailure});
    events->Subscribe(framework::LoadDataTableSuccessEvent::EventId(),
                      {this, &ProcedurePreload::OnLoadDataTableSuccess});
    events->Subscribe(framework::LoadDataTableFailureEvent::EventId(),
                      {this, &ProcedurePreload::OnLoadDataTableFailure});
    events->Subscribe(framework::LoadDictionarySuccessEventArgs::EventId(),
                      {this, &ProcedurePreload::OnLoadDictionarySuccess});
    events->Subscribe(framework::LoadDictionaryFailureEventArgs::EventId(),
                      {this, &ProcedurePreload::OnLoadDictionaryFailure});
    events->Subscribe(framework::OpenUIFormSuccessEventArgs::EventId(),
                      {this, &ProcedurePreload::OnOpenUIFormSuccess});
    events->Subscribe(framework::OpenUIFormFailureEventArgs::EventId(),
                      {this, &ProcedurePreload::OnOpenUIFormFailure});
    m_subscribed = true;
}

// Called from both OnLeave and OnDestroy; the second call finds m_subscribed off and does nothing.
void ProcedurePreload::Unsubscribe()
{
    framework::EventManager* events = GameEntry::Event();
    if (!events || !m_subscribed) return;
    events->Unsubscribe(framework::LoadConfigSuccessEventArgs::EventId(),
                        {this, &ProcedurePreload::OnLoadConfigSuccess});
    events->Unsubscribe(framework::LoadConfigFailureEventArgs::EventId(),
                        {this, &ProcedurePreload::OnLoadConfigFailure});
    events->Unsubscribe(framework::LoadDataTableSuccessEvent::EventId(),
                        {this, &ProcedurePreload::OnLoadDataTableSuccess});
    events->Unsubscribe(framework::LoadDataTableFailureEvent::EventId(),
                        {this, &ProcedurePreload::OnLoadDataTableFailure});
    events->Unsubscribe(framework::LoadDictionarySuccessEventArgs::EventId(),
                        {this, &ProcedurePreload::OnLoadDictionarySuccess});
    events->Unsubscribe(framework::LoadDictionaryFailureEventArgs::EventId(),
                        {this, &ProcedurePreload::OnLoadDictionaryFailure});
    events->Unsubscribe(framework::OpenUIFormSuccessEventArgs::EventId(),
                        {this, &ProcedurePreload::OnOpenUIFormSuccess});
    events->Unsubscribe(framework::OpenUIFormFailureEventArgs::EventId(),
                        {this, &ProcedurePreload::OnOpenUIFormFailure});
    m_subscribed = false;
}

// Takes a step but announces the running total: steps of 0.1 and then 0.25 send 0.1 and then 0.35.
// Listeners must treat the value as the position of the bar, not as an amount to add.
void ProcedurePreload::UpdateProcess(float process)
{
    m_process += process;
    EventManager::Instance().NotifyEvent(Constant::Event::LoadingProcess, {EventArg(m_process)});
}

// Counts the configuration and the data tables that came in. The text table and the asset table
// are not part of this count, nor are failures, so a failed table can keep the count below
// ProxyThreshold.
void ProcedurePreload::CountExcelLoaded()
{
    ++excelLoadedIndex;
}

void ProcedurePreload::OnLoadConfigSuccess(const void*, const framework::GameEventArgs& e)
{
    const auto* args = As<framework::LoadConfigSuccessEventArgs>(e);
    if (!args || !framework::UserDataIs(args->userData, this)) return;
    m_LoadedFlag[args->configAssetName] = true;
    LogLoadTime("global configuration", args->configAssetName, args->configAssetName);
    CountExcelLoaded();
    // Tested after counting, so the configuration may itself be the load that reaches the
    // threshold when it arrives after the tables.
    if (excelLoadedIndex >= ProxyThreshold) InitProxys();
    UpdateProcess(ConfigProgress);
}

// The flag stays false, so the preload cannot finish after this; the same holds for the other
// failure handlers of data loads.
void ProcedurePreload::OnLoadConfigFailure(const void*, const framework::GameEventArgs& e)
{
    const auto* args = As<framework::LoadConfigFailureEventArgs>(e);
    if (!args || !framework::UserDataIs(args->userData, this)) return;
    // The manager only knows that the reader said no; the reader knows the row.
    std::string error = args->errorMessage;
    framework::ConfigManager* config = GameEntry::Config();
    // The reader's detail can be had only if the helper is the CSV one; with another helper, or
    // none, the manager's message stands alone.
    if (auto* reader = config ? dynamic_cast<CsvConfigHelper*>(config->ConfigHelper()) : nullptr)
        if (!reader->LastError().empty()) error += " " + reader->LastError();
    StartupFailures::Add("global configuration", args->configAssetName, error);
}

// Marks the table as in and starts the proxies once enough loads are counted.
void ProcedurePreload::OnLoadDataTableSuccess(const void*, const framework::GameEventArgs& e)
{
    const auto* event = As<framework::LoadDataTableSuccessEvent>(e);
    if (!event || !framework::UserDataIs(event->args.userData, this)) return;
    const std::string& key = event->args.dataTableAssetName;
    m_LoadedFlag[key] = true;
    LogLoadTime("data table '" + TableNameOf(key) + "'", key, key);
    CountExcelLoaded();
    // Tables that arrive below the threshold do not move the bar. The one that brings the count to
    // ProxyThreshold creates the proxies and adds DataTableProgress, and each later table adds the
    // same step, while InitProxys returns at once for them.
    if (excelLoadedIndex >= ProxyThreshold)
    {
        InitProxys();
        UpdateProcess(DataTableProgress);
    }
}

void ProcedurePreload::OnLoadDataTableFailure(const void*, const framework::GameEventArgs& e)
{
    const auto* event = As<framework::LoadDataTableFailureEvent>(e);
    if (!event || !framework::UserDataIs(event->args.userData, this)) return;
    StartupFailures::Add("data table '" + TableNameOf(event->args.dataTableAssetName) + "'",
                         event->args.dataTableAssetName, event->args.errorMessage);
}

void ProcedurePreload::OnLoadDictionarySuccess(const void*, const framework::GameEventArgs& e)
{
    const auto* args = As<framework::LoadDictionarySuccessEventArgs>(e);
    if (!args || !framework::UserDataIs(args->userData, this)) return;
    // Set before LogLoadTime, which goes through the flags to see whether this was the last data
    // load.
    m_LoadedFlag[args->dictionaryAssetName] = true;
    // Labels that woke before the table was in (the splash, a launch page opened in the same frame).
    UITextLocalization::ApplyWaiting();
    LogLoadTime("text table", args->dictionaryAssetName, args->dictionaryAssetName);
    UpdateProcess(DictionaryProgress);
}

void ProcedurePreload::OnLoadDictionaryFailure(const void*, const framework::GameEventArgs& e)
{
    const auto* args = As<framework::LoadDictionaryFailureEventArgs>(e);
    if (!args || !framework::UserDataIs(args->userData, this)) return;
    StartupFailures::Add("text table", args->dictionaryAssetName, args->errorMessage);
}

// Any form that opens reaches this handler, whoever asked for it; the cast picks out the launch
// page and the others are ignored. The reference is kept so that OnLeave can close the page.
void ProcedurePreload::OnOpenUIFormSuccess(const void*, const framework::GameEventArgs& e)
{
    const auto* args = As<framework::OpenUIFormSuccessEventArgs>(e);
    if (!args) return;
    if (auto* page = dynamic_cast<LaunchPage*>(args->uiForm.Get()))
        m_loadingForm = engine::Ref<LaunchPage>(page);
}

void ProcedurePreload::OnOpenUIFormFailure(const void*, const framework::GameEventArgs& e)
{
    const auto* args = As<framework::OpenUIFormFailureEventArgs>(e);
    // The same cast as in OpenLaunchPage: with several base classes the interface's address can
    // differ from `this`, and comparing the wrong one would drop the failure silently.
    if (!args || !framework::UserDataIs(args->userData, static_cast<ILaunchPageHost*>(this))) return;
    // Without the launch page nobody finishes the bar, and the preload would wait for good.
    StartupFailures::Add("launch page", args->uiFormAssetName, args->errorMessage);
}

// Registers the table and then starts what depends on it: the template preload and, if the proxies
// are already there, the old-save migration. The registration has to come first, because PreLoadUI
// looks its ids up in the table.
void ProcedurePreload::OnAssetTableLoaded(const std::string& assetName, const std::string& text,
                                          float duration)
{
    (void)duration;
    const std::string key = AssetTableKey(AssetTableName);
    AssetTableXMLProvider::CreateAndRegister(text, assetName);
    AssetTableXMLProvider* provider = AssetTableXMLProvider::Instance();
    if (provider && !provider->LoadError().empty())
    {
        // A table that is not XML would answer no id: every load by asset id would come back empty.
        StartupFailures::Add("asset table", assetName, provider->LoadError());
        // Returns with both the table's flag and PreloadKey still false, so no template is
        // requested and the game stays on the launch page.
        return;
    }
    m_LoadedFlag[key] = true;
    // Runs from the request to the answer, waiting included, whereas the times of the other loads
    // cover just the issuing call.
    m_loadMilliseconds[key] = NowMilliseconds() - m_assetTableIssued;
    LogLoadTime("asset table", key, assetName);
    m_assetTableLoaded = true;
    PreLoadUI();
    // One half of a pair with the end of InitProxys. If the proxies came first, m_IsInitProxy is
    // set and the migration runs here; if the table came first, this is skipped and InitProxys
    // runs it.
    if (m_IsInitProxy) ProxyManager::CheckAndCreateOldSave();
}

void ProcedurePreload::OnAssetTableFailed(const std::string& assetName, const std::string& error)
{
    StartupFailures::Add("asset table", assetName, error);
}

// Builds the whole list first and requests the items afterwards. CheckFinish compares with the
// size of the list, and skipped items call it from inside the loop, so a list still growing could
// be declared finished too early.
void ProcedurePreload::PreLoadUI()
{
    allPreload.clear();
    // A pool is loaded ahead when it holds more than one object or is resident: a count of 2
    // qualifies, a count of 1 only with Resident set.
    if (PrefabPoolManager* pools = PrefabPoolManager::Instance())
        for (const auto& pool : pools->PoolValues)
            if (pool && (pool->Count > 1 || pool->Resident))
                allPreload.push_back({pool->AssetId, framework::AssetType::Template});
    // Added whatever the pools hold, so the list has at least one item and the division below
    // never meets a zero.
    allPreload.push_back({FirstFormAssetId, framework::AssetType::Any});
    loadedNum = 0;
    // An equal share for each item: with 4 items, each one moves the bar by a quarter of
    // PreloadProgress.
    deltaFix = PreloadProgress / static_cast<float>(allPreload.size());

    framework::IResourceManager* resource = GameEntry::Resource();
    std::weak_ptr<ProcedurePreload*> self = m_self;
    auto callbacks = std::make_shared<framework::LoadAssetCallbacks>();
    // Takes any arguments and ignores them, as only the fact of the load counts. One callbacks
    // object serves all items, so the count lives in loadedNum and not in the callback.
    auto finished = [self](auto&&...)
    {
        if (auto alive = self.lock()) (*alive)->CheckFinish(++(*alive)->loadedNum);
    };
    callbacks->success = finished;
    // A template the start-up preloads and cannot load is a start-up failure like any other: said on the
    // panel and in the report, not only in the log, and the preload stays unfinished, so the game stops on
    // the launch page rather than opening a world without its main form.
    callbacks->failure = [](const std::string& assetName, framework::LoadResourceStatus,
                            const std::string& error, const framework::UserData&)
    { StartupFailures::Add("preloaded template", assetName, error); };
    // The loop runs over a copy, so a call made inside it may change allPreload without upsetting
    // the iteration.
    const std::vector<PreloadData> items = allPreload;
    for (const PreloadData& item : items)
    {
        // An id the asset table does not know would never answer; it counts as finished at once.
        if (!resource || !AssetTableRegistry::AssetInfoByAssetID(item.AssetId))
        {
            engine::Log::Warning("Preload of asset " + std::to_string(item.AssetId) +
                                 " skipped: the asset table has no entry for it.");
            CheckFinish(++loadedNum);
            continue;
        }
        ResourceExtension::LoadAsset(*resource, item.AssetId, item.AssetType, callbacks);
    }
}

// Called once for each item that is loaded or skipped, with the count so far. With 4 items, calls
// 1 to 3 only move the bar; the 4th initialises the pools, whose templates are now in, and then
// sets the last flag OnUpdate waits for.
void ProcedurePreload::CheckFinish(int finished)
{
    UpdateProcess(deltaFix);
    if (finished < static_cast<int>(allPreload.size())) return;
    if (PrefabPoolManager* pools = PrefabPoolManager::Instance()) pools->Init();
    m_LoadedFlag[PreloadKey] = true;
}

// Both loaders answer nullopt when the table, the row or the level file is missing. The level
// table is looked up on each call and not here, so the source can be built before the proxies
// exist, as InitProxys does.
StageLayoutSource ProcedurePreload::WorldLayouts()
{
    // The layouts of the world's levels, read from their files through the asset table.
    StageLayoutSource source;
    source.LoadLayoutAsset = [](int levelConfigId) -> std::optional<StageLayout>
    {
        const auto config = LevelConfig::Load(levelConfigId);
        return config ? std::optional<StageLayout>(config->ToStageLayout()) : std::nullopt;
    };
    // Goes from the stage to its row, and from the row's LevelConfigId to the layout. The first
    // loader is captured as a copy, so this one does not depend on `source`, which is moved or
    // returned away.
    source.LoadStageLayout = [load = source.LoadLayoutAsset](int stage) -> std::optional<StageLayout>
    {
        const auto* levels = ProxyManager::Table<DRLevel>();
        const DRLevel* row = levels ? levels->GetDataRow(stage) : nullptr;
        return row ? load(row->LevelConfigId()) : std::nullopt;
    };
    return source;
}

// Creates the proxies once, although each table from the threshold on calls it. The context is
// filled completely before it is handed over, and the managers of the features run after it, when
// the proxies are there.
void ProcedurePreload::InitProxys()
{
    if (m_IsInitProxy) return;
    m_IsInitProxy = true;
    // With an application version already stored, the recorded login time is left as it is.
    if (engine::Preferences::GetString(Constant::Setting::ApplicationVersionKey, "").empty())
        engine::Preferences::SetString(Constant::Setting::LoginDateTimeRecord,
                                       LocalDateTime::Now().ToString());
    ProxyContext context;
    context.dataTables = GameEntry::DataTable();
    context.settings = GameEntry::Setting();
    if (FrameworkComponent* framework = FrameworkComponent::Current())
        context.applicationVersion = framework->Host().version;
    context.layouts = WorldLayouts();
    // The context is moved from here on and must not be read afterwards.
    GameFeatures::InitProxies(std::move(context));
    // The features' managers, in the features' order.
    GameFeatures::Registry().Run(StartupMoment::ProxiesReady);
    // The old-save migration needs both the proxies and the asset table; it runs after the later of the two.
    if (m_assetTableLoaded) ProxyManager::CheckAndCreateOldSave();
}

void ProcedurePreload::LogLoadTime(const std::string& what, const std::string& key,
                                   const std::string& assetName)
{
    // find and not operator[], which would insert a 0 for a missing key and show it as a measured
    // time.
    const auto it = m_loadMilliseconds.find(key);
    engine::Log::Info(
        "Start-up load: " + what + " '" + assetName + "' in " +
        (it != m_loadMilliseconds.end() ? Milliseconds(it->second) : std::string("an unknown time")));
    if (m_loadTimesLogged) return;
    // The total once the configuration, every table, the text table and the asset table are in.
    for (const auto& [flagKey, loaded] : m_LoadedFlag)
        if (!loaded && flagKey != PreloadKey) return;
    // The summary is written once; later calls stop at the check above.
    m_loadTimesLogged = true;
    // The sum of the single times, which is not the elapsed time: calls of 2, 3 and 5 ms give 10
    // ms, while the second figure also holds the frames waited for the events.
    double reading = 0;
    for (const auto& [k, ms] : m_loadMilliseconds)
        reading += ms;
    engine::Log::Info("Start-up loads done: configuration, " + std::to_string(DataTableNames.size()) +
                      " data tables, text table and asset table read in " + Milliseconds(reading) + ", " +
                      Milliseconds(NowMilliseconds() - m_preloadStarted) + " after the preload began");
}

void ProcedurePreload::OnUpdate(ProcedureOwner& procedureOwner, float elapsedSeconds,
                                float realElapsedSeconds)
{
    ProcedureBase::OnUpdate(procedureOwner, elapsedSeconds, realElapsedSeconds);
    // No flags means that no load was registered yet; without this test the loop below would find
    // nothing pending and pass.
    if (m_LoadedFlag.empty()) return;
    for (const auto& [key, loaded] : m_LoadedFlag)
        if (!loaded) return;
    // Loaded data alone is not enough: the switch also waits for m_Agree.
    if (!m_Agree) return;
    NativeBridge::WarmUp();
    // A start straight into a normal level (quindle --level N) goes to the level scene; the level's way out
    // leads into the idle world as usual.
    const FrameworkComponent* framework = FrameworkComponent::Current();
    // A normalLevel of 12 leads to CandyScene; 0, or no framework component, leads to
    // SceneSuccess.
    SwitchScene(framework && framework->Host().normalLevel > 0 ? Constant::Config::CandyScene
                                                               : Constant::Config::SceneSuccess,
                false);
    // Cleared after the switch, so another update before the procedure is left does not ask for
    // the scene again.
    m_Agree = false;
}

void ProcedurePreload::OnLeave(ProcedureOwner& procedureOwner, bool isShutdown)
{
    // The handlers go first, so nothing done while leaving can come back into this procedure
    // through an event.
    Unsubscribe();
    m_Agree = false;
    // The reference is empty when the page never opened, and then there is nothing to close.
    if (LaunchPage* page = m_loadingForm.Get())
        if (framework::UIManager* ui = GameEntry::UI()) UIComponentExtend::CloseUIForm(*ui, *page);
    m_loadingForm.Reset();
    // Loads still in flight find nobody from here on.
    m_self.reset();
    GameFeatures::Registry().Run(StartupMoment::PreloadLeft);
    ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

// Repeats the detaching of OnLeave for a procedure destroyed without being left; after a normal
// leave both steps change nothing.
void ProcedurePreload::OnDestroy(ProcedureOwner& procedureOwner)
{
    Unsubscribe();
    m_self.reset();
    ProcedureBase::OnDestroy(procedureOwner);
}

} // namespace Quindle
