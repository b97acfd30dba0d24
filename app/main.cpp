// The quindle executable.
#include "engine/core/Log.h"

int main()
{
    engine::Log::Info("quindle");
    return 0;
}
