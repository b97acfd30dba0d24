// Names of the load statuses, for error messages.
#include "framework/resource/ResourceTypes.h"

namespace framework
{

const char* ToString(LoadResourceStatus status)
{
    switch (status)
    {
    case LoadResourceStatus::Success:
        return "Success";
    case LoadResourceStatus::NotExist:
        return "NotExist";
    case LoadResourceStatus::NotReady:
        return "NotReady";
    case LoadResourceStatus::DependencyError:
        return "DependencyError";
    case LoadResourceStatus::TypeError:
        return "TypeError";
    case LoadResourceStatus::AssetError:
        return "AssetError";
    }
    return "?";
}

} // namespace framework
