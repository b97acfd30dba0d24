// The agents' place in the world controller's lists: the lines' porters and overseers with their makers, and
// the people of the stores.
#pragma once

namespace Quindle::AgentKinds
{
void Register();
}
