// The AI porters' and belt overseers' place in the world: their unit kinds, and how a line makes its own.
#pragma once

namespace Quindle::AIPorterKinds
{
void Register();
}
