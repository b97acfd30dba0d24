// Pooled confirm-dialog records.
#include "game/ui/forms/CommonDialogData.h"

namespace Quindle
{

// Fills a record from the pool and hands it out as a shared pointer whose deleter returns it to
// the pool.
std::shared_ptr<CommonDialogData> CommonDialogData::Create(std::string context, std::string confirm,
                                                           Action confirmEvent, std::string cancel,
                                                           Action cancelEvent)
{
    auto data = framework::ReferencePool::Acquire<CommonDialogData>();
    data->m_Context = std::move(context);
    data->m_Confirm = std::move(confirm);
    data->m_ConfirmEvent = std::move(confirmEvent);
    data->m_Cancel = std::move(cancel);
    data->m_CancelEvent = std::move(cancelEvent);
    // release() gives up the unique ownership first, so the shared pointer is the sole owner; the
    // deleter wraps the raw pointer again to pass ownership on.
    return std::shared_ptr<CommonDialogData>(
        data.release(),
        [](CommonDialogData* d) { framework::ReferencePool::Release(std::unique_ptr<CommonDialogData>(d)); });
}

void CommonDialogData::Clear()
{
    m_Context.clear();
    m_Confirm.clear();
    m_Cancel.clear();
    // Dropping the actions also destroys whatever they captured.
    m_ConfirmEvent = nullptr;
    m_CancelEvent = nullptr;
}

} // namespace Quindle
