// The idle world's plain dialogs of a floor passed and of a floor to try again.
#pragma once

#include "game/ui/BaseDialog.h"

namespace Pombrel::Game::Common
{

// Form 10005: Next takes the player one world level up.
class SuccessDialog : public Quindle::BaseDialog
{
public:
    static void BuildLayout(engine::GameObject& root);
    void OnClickNext();
};

// Form 10006: Retry only closes it.
class FailDialog : public Quindle::BaseDialog
{
public:
    static void BuildLayout(engine::GameObject& root);
    void OnClickRetry();
};

} // namespace Pombrel::Game::Common
