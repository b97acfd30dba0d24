// Short messages through the toast form.
#pragma once

#include <string>

#include "game/core/Singleton.h"

namespace Quindle
{

class MessageManager : public Singleton<MessageManager>
{
public:
    // Opens the toast (10004) with the message, queued behind an exclusive form.
    void Toast(const std::string& msg);
};

} // namespace Quindle
