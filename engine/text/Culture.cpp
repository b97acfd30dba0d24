// The invariant culture and the settable device culture.
#include "engine/text/Culture.h"

namespace engine
{

namespace
{

Culture& DeviceCulture()
{
    static Culture device;
    return device;
}

} // namespace

const Culture& Culture::Invariant()
{
    static const Culture invariant;
    return invariant;
}

const Culture& Culture::Device()
{
    return DeviceCulture();
}

void Culture::SetDevice(const Culture& culture)
{
    DeviceCulture() = culture;
}

void Culture::ResetDevice()
{
    DeviceCulture() = Invariant();
}

} // namespace engine
