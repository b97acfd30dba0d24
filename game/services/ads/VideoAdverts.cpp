// The promotions' table and the opening of the video advert form.
#include "game/services/ads/VideoAdverts.h"

#include "engine/core/Log.h"
#include "engine/formats/FileUtil.h"
#include "framework/datatable/DataTableManager.h"
#include "framework/ui/UIManager.h"
#include "game/core/AssetRoot.h"
#include "game/core/UIFormType.h"
#include "game/core/UIServices.h"
#include "game/services/ads/VideoPlayerUI.h"
#include "game/ui/UIComponentExtend.h"

namespace Quindle
{

// Looks promotions up in the VideoConfig table and opens the advert form for one of them.
// Promotion fetches the table from the DataTableManager, creating and filling it from the built-in
// file when the manager has none yet, and Open packs the row it returns, with the opener's
// callbacks, into a VideoPlayerData for the form. The manager keeps the table, so later calls go
// straight to the row lookup.
std::shared_ptr<const DRVideoConfig> VideoAdverts::Promotion(int id)
{
    framework::DataTableManager* tables = UIServices::DataTable();
    if (!tables) return nullptr;
    framework::DataTable<DRVideoConfig>* table = tables->GetDataTable<DRVideoConfig>();
    if (!table)
    {
        std::string why;
        const auto file = AssetRoot::Resolve("GameMain/Resources/DataTables/VideoConfig.bytes", &why);
        const auto bytes = file ? engine::FileUtil::ReadAllBytes(*file, &why) : std::nullopt;
        table = tables->CreateDataTable<DRVideoConfig>();
        // The tests run left to right, so parsing is tried only once there are both bytes and a
        // table to fill.
        if (!bytes || !table || !table->ParseData(std::span<const std::uint8_t>(*bytes), {}))
        {
            engine::Log::Error("The promotions' table VideoConfig could not be read: " +
                               (why.empty() ? std::string("damaged") : why));
            return nullptr;
        }
    }
    const DRVideoConfig* row = table->GetDataRow(id);
    if (!row)
    {
        engine::Log::Warning("No promotion " + std::to_string(id) + " in VideoConfig");
        return nullptr;
    }
    // The caller gets its own copy of the row, so an open advert does not depend on the table
    // staying as it is.
    return std::make_shared<DRVideoConfig>(*row);
}

// True means that the form was opened, not that the video played: a failure after that point
// reaches the opener through failed. The shown and click callbacks are left unset here.
bool VideoAdverts::Open(int id, std::function<void(const std::string&, int)> failed,
                        std::function<void(const std::string&)> closed)
{
    std::shared_ptr<const DRVideoConfig> promotion = Promotion(id);
    framework::UIManager* ui = UIServices::UI();
    if (!promotion || !ui) return false;
    std::shared_ptr<VideoPlayerData> data = VideoPlayerData::Create();
    data->VideoConfig = std::move(promotion);
    data->FailCallBack = std::move(failed);
    data->CloseCallBack = std::move(closed);
    return UIComponentExtend::OpenUIForm(*ui, UIFormType::VideoPlayerUI, framework::UserData(data))
        .has_value();
}

} // namespace Quindle
