// The texts and actions of the confirm dialog, taken from the reference pool.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/pool/ReferencePool.h"

namespace Quindle
{

class CommonDialogData : public framework::IReference
{
public:
    using Action = std::function<void()>;

    const std::string& Context() const { return m_Context; }
    const std::string& Confirm() const { return m_Confirm; }
    const std::string& Cancel() const { return m_Cancel; }
    const Action& ConfirmEvent() const { return m_ConfirmEvent; }
    const Action& CancelEvent() const { return m_CancelEvent; }

    // A pooled record; it goes back to the pool when the last holder lets go.
    static std::shared_ptr<CommonDialogData> Create(std::string context, std::string confirm,
                                                    Action confirmEvent, std::string cancel,
                                                    Action cancelEvent);
    void Clear() override;

private:
    std::string m_Context;
    std::string m_Confirm;
    std::string m_Cancel;
    Action m_ConfirmEvent;
    Action m_CancelEvent;
};

} // namespace Quindle
