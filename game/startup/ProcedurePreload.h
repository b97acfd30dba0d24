// The preload: configuration, data tables, text table and asset table, the launch page, then the idle world.
#pragma once

#include "game/core/StageLayout.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/event/EventHandler.h"
#include "game/datatables/DataTableRegistry.h"
#include "game/resources/PoolTransform.h"
#include "game/startup/ProcedureBase.h"
#include "game/ui/forms/LaunchPage.h"

namespace framework
{
class GameEventArgs;
class UIFormLogic;
} // namespace framework

namespace Quindle
{

// Every load is issued on entry and tracked under its key in m_LoadedFlag. The procedure moves on to the
// idle world once every key is true and the launch page has finished its bar, in either order. A load that
// fails stops the start-up: the failure is reported through StartupFailures (log, panel over the launch
// page, run report) and its key stays false.
class ProcedurePreload final : public ProcedureBase, public ILaunchPageHost
{
public:
    static constexpr const auto& DataTableNames = DataTableRegistry::DataTableNames;
    // The configuration and the tables: their last success creates the proxies.
    static constexpr int ProxyThreshold = static_cast<int>(DataTableNames.size()) + 1;
    static constexpr const char* ConfigName = "GlobalConfig";
    static constexpr const char* AssetTableName = "AssetTable";
    static constexpr const char* LaunchPageAsset = "UILaunchPage#10003";
    static constexpr const char* LaunchPageGroup = "Loading-0";
    static constexpr int LaunchPagePriority = 50;
    static constexpr int AssetTablePriority = 50;
    static constexpr const char* PreloadKey = "Preload";
    // The first form's template, loaded with the pools so that the idle world opens without a wait.
    static constexpr int FirstFormAssetId = 10000;
    static constexpr float ConfigProgress = 0.1f;
    static constexpr float DataTableProgress = 0.2f;
    static constexpr float DictionaryProgress = 0.1f;
    static constexpr float PreloadProgress = 0.6f;

    bool UseNativeDialog() const override { return true; }
    void Clear() override;

    // The launch page calls it when its own bar has reached its end.
    void LoadingFinish() { m_Agree = true; }
    void OnLaunchPageFinished() override { LoadingFinish(); }
    // Adds to the progress and announces the total (event 204).
    void UpdateProcess(float process);

    float Process() const { return m_process; }
    bool IsInitProxy() const { return m_IsInitProxy; }
    bool Agreed() const { return m_Agree; }
    int ExcelLoadedIndex() const { return excelLoadedIndex; }
    const std::map<std::string, bool>& LoadedFlags() const { return m_LoadedFlag; }
    // The keys still waiting, in key order.
    std::vector<std::string> PendingLoads() const;
    LaunchPage* LoadingForm() const { return m_loadingForm.Get(); }

    // The asset-table key of a table name: "AssetTable.AssetTable".
    static std::string AssetTableKey(const std::string& tableName) { return "AssetTable." + tableName; }

protected:
    void OnEnter(ProcedureOwner& procedureOwner) override;
    void OnUpdate(ProcedureOwner& procedureOwner, float elapsedSeconds, float realElapsedSeconds) override;
    void OnLeave(ProcedureOwner& procedureOwner, bool isShutdown) override;
    void OnDestroy(ProcedureOwner& procedureOwner) override;

private:
    void PreloadResources();
    void LoadConfig();
    void LoadDataTables();
    void LoadDictionary();
    void LoadAssetTable();
    void OpenLaunchPage();
    void Subscribe();
    void Unsubscribe();

    void OnLoadConfigSuccess(const void* sender, const framework::GameEventArgs& e);
    void OnLoadConfigFailure(const void* sender, const framework::GameEventArgs& e);
    void OnLoadDataTableSuccess(const void* sender, const framework::GameEventArgs& e);
    void OnLoadDataTableFailure(const void* sender, const framework::GameEventArgs& e);
    void OnLoadDictionarySuccess(const void* sender, const framework::GameEventArgs& e);
    void OnLoadDictionaryFailure(const void* sender, const framework::GameEventArgs& e);
    void OnOpenUIFormSuccess(const void* sender, const framework::GameEventArgs& e);
    void OnOpenUIFormFailure(const void* sender, const framework::GameEventArgs& e);

    void OnAssetTableLoaded(const std::string& assetName, const std::string& text, float duration);
    void OnAssetTableFailed(const std::string& assetName, const std::string& error);
    void PreLoadUI();
    void CheckFinish(int finished);
    // Where the proxies read the world levels' layouts.
    static StageLayoutSource WorldLayouts();
    void InitProxys();
    void CountExcelLoaded();
    // Writes the time a load took to the log, and the total once the last one is in.
    void LogLoadTime(const std::string& what, const std::string& key, const std::string& assetName);

    std::map<std::string, bool> m_LoadedFlag;
    int excelLoadedIndex = 0;
    bool m_IsInitProxy = false;
    bool m_Agree = false;
    engine::Ref<LaunchPage> m_loadingForm;
    float m_process = 0;

    // One preload run of the pooled objects.
    std::vector<PreloadData> allPreload;
    int loadedNum = 0;
    float deltaFix = 0;

    bool m_subscribed = false;
    // Callbacks of loads still in flight reach the procedure only through this; it empties when the
    // procedure leaves, so an answer after that finds nobody.
    std::shared_ptr<ProcedurePreload*> m_self;
    // Milliseconds each data file took to read and parse, and when the asset table was asked for.
    std::map<std::string, double> m_loadMilliseconds;
    double m_assetTableIssued = 0;
    double m_preloadStarted = 0;
    bool m_loadTimesLogged = false;
    bool m_assetTableLoaded = false;
};

} // namespace Quindle
