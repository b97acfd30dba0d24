// The managers the forms reach.
#include "game/core/UIServices.h"

namespace Quindle
{

namespace
{
UIServices::Managers& Current()
{
    static UIServices::Managers managers;
    return managers;
}
} // namespace

void UIServices::Set(Managers managers)
{
    Current() = std::move(managers);
}
void UIServices::Clear()
{
    Current() = Managers();
}
const UIServices::Managers& UIServices::Get()
{
    return Current();
}

} // namespace Quindle
