// The puzzle's proxies and its level forms.
#include "game/match3/Match3Feature.h"

#include "game/core/GameRegistry.h"
#include "game/match3/boosters/forms/BuyBoosterDialog.h"
#include "game/match3/levels/ThreeMatchUserProxy.h"
#include "game/match3/levels/forms/BonusLevelDialog.h"
#include "game/match3/levels/forms/ContinueStayDialog.h"
#include "game/match3/levels/forms/LevelFailDialog.h"
#include "game/match3/levels/forms/LevelGoalDialog.h"
#include "game/match3/levels/forms/LevelSuccessDialog.h"
#include "game/match3/levels/forms/QuitGameDialog.h"
#include "game/match3/lives/forms/RefillLiveDialog.h"
#include "game/match3/model/ThreeMatchProxy.h"

namespace Quindle
{

void Match3Feature::Register(GameRegistry& registry)
{
    registry.AddProxy<Pombrel::Game::Common::ThreeMatchUserProxy>();
    registry.AddProxy<Pombrel::Game::Common::ThreeMatchProxy>();
    registry.AddForm(UIFormType::LevelGoalDialog, "LevelGoalDialog#10302",
                     &Pombrel::Game::Common::LevelGoalDialog::BuildLayout);
    registry.AddForm(UIFormType::LevelFailDialog, "LevelFailDialog#10304",
                     &Pombrel::Game::Common::LevelFailDialog::BuildLayout);
    registry.AddForm(UIFormType::BuyBoosterDialog, "BuyBoosterDialog#10305",
                     &Pombrel::Game::Common::BuyBoosterDialog::BuildLayout);
    registry.AddForm(UIFormType::LevelSuccessDialog, "LevelSuccessDialog#10308",
                     &Pombrel::Game::Common::LevelSuccessDialog::BuildLayout);
    registry.AddForm(UIFormType::RefillLiveDialog, "RefillLiveDialog#10314",
                     &Pombrel::Game::Common::RefillLiveDialog::BuildLayout);
    registry.AddForm(UIFormType::BonusLevelDialog, "BonusLevelDialog#10323",
                     &Pombrel::Game::Common::BonusLevelDialog::BuildLayout);
    registry.AddForm(UIFormType::ContinueStayDialog, "ContinueStayDialog#10399",
                     &Pombrel::Game::Common::ContinueStayDialog::BuildLayout);
    registry.AddForm(UIFormType::QuitGameDialog, "QuitGameDialog#10303", &QuitGameDialog::BuildLayout);
}

} // namespace Quindle
