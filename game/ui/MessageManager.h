// Short messages through the toast form, and the general reward dialog.
#pragma once

#include <functional>
#include <string>

#include "game/core/Singleton.h"

namespace Quindle
{

class MessageManager : public Singleton<MessageManager>
{
public:
    // Opens the toast (10004) with the message, queued behind an exclusive form.
    void Toast(const std::string& msg);
    // Shows "+count" of an item in the general reward dialog (10103), queued behind an exclusive form; its
    // close pays the item when `putin`, then runs `close`; its get button runs `click` first. `show` dims the
    // screen behind it.
    static void GeneralRewardDialog(int itemId, int count, bool putin, std::function<void()> click,
                                    std::function<void()> close, bool show);
};

} // namespace Quindle
