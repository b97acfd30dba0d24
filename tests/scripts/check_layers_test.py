#!/usr/bin/env python3
"""The layer check on planted trees: each wrong-way include is caught, between the layers, the feature folders and
the folders inside a feature, and each allowed one passes; so is each credit or spend of the player's money around
its path."""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-layers.py")

# (file planted, line it holds, whether the check must fail[, words the report must hold in place of the file and
# line])
CASES = [
    ("engine/core/A.h", '#include "framework/ui/UIManager.h"', True),
    ("engine/core/A.h", '#include "sdk/ads/Ads.h"', True),
    ("engine/render/A.cpp", '#include <game/core/Constant.h>', True),
    ("engine/core/A.h", '#include "../../game/core/Constant.h"', True),
    ("engine/core/A.h", '#include "engine/math/Vector.h"', False),
    ("framework/ui/A.cpp", '#include "sdk/ads/Ads.h"', True),
    ("framework/ui/A.cpp", '  #  include "game/ui/UGuiForm.h"', True),
    ("framework/ui/A.cpp", '#include "engine/ui/Canvas.h"', False),
    ("sdk/ads/A.h", '#include "game/services/AdsManager.h"', True),
    ("sdk/ads/A.h", '#include "framework/core/UserData.h"', False),
    ("game/core/A.h", '#include "game/economy/UserProxy.h"', True),
    ("game/core/A.cpp", '#include "game/match3/scene/CandyGameScene.h"', True),
    ("game/core/A.cpp", '#include "game/ui/UGuiForm.h"', True),
    ("game/core/A.cpp", '#include "game/world/kernel/Floor.h"', True),
    ("game/core/A.cpp", '#include "game/startup/GameScenes.h"', True),
    ("game/core/A.cpp", '#include "game/core/Constant.h"', False),
    ("game/core/A.cpp", '#include "game/datatables/DRItem.h"', True),
    ("game/ui/A.cpp", '#include "game/startup/SceneForms.h"', True),
    ("game/ui/A.cpp", '#include "game/economy/UserProxy.h"', True),
    ("game/startup/A.cpp", '#include "game/match3/scene/CandyGameScene.h"', False),
    ("tests/game/A.cpp", '#include "game/startup/GameScenes.h"', False),
    ("game/core/A.cpp", '// #include "game/ui/UGuiForm.h"', False),
    ("game/datatables/A.h", '#include "game/core/Constant.h"', True),
    ("game/datatables/A.h", '#include "game/datatables/DataRow.h"', False),
    ("game/datatables/A.h", '#include "framework/datatable/DataRowBase.h"', False),
    # The order of the feature folders: down is allowed, up and sideways are not.
    ("game/economy/lines/A.cpp", '#include "game/world/lines/ConveyorBelt.h"', True),
    ("game/services/A.cpp", '#include "game/economy/UserProxy.h"', True),
    ("game/localization/A.cpp", '#include "game/resources/AssetTableRegistry.h"', True),
    ("game/world/widgets/A.cpp", '#include "game/match3/levels/PuzzleMatchManager.h"', True),
    ("game/match3/A.cpp", '#include "game/world/level/GameManager.h"', True),
    ("game/world/A.cpp", '#include "game/guides/CandyGuideManager.h"', True),
    ("game/meta/rank/A.cpp", '#include "game/guides/CandyGuideTips.h"', True),
    ("game/match3/scene/A.cpp", '#include "../../world/GameManager.h"', True),
    ("game/guides/A.cpp", '#include "game/match3/scene/CandyGameScene.h"', False),
    ("game/guides/A.cpp", '#include "game/world/level/GameManager.h"', False),
    ("game/meta/A.cpp", '#include "game/economy/UserProxy.h"', False),
    ("game/world/A.cpp", '#include "game/services/ads/CPAdManager.h"', False),
    ("game/ui/A.cpp", '#include "game/datatables/DRItem.h"', False),
    # The world's own order: its folders include down their steps, never up or sideways, and a folder of it
    # that the order does not name is refused.
    ("game/world/lines/A.cpp", '#include "game/world/stores/StoreBlock.h"', True),
    ("game/world/kernel/A.h", '#include "game/world/lines/ConveyorBelt.h"', True),
    ("game/world/lines/A.cpp", '#include "game/world/lifts/Lift.h"', True),
    ("game/world/yard/A.cpp", '#include "game/core/Constant.h"', True, "game/world/yard/: a folder that no order"),
    ("game/world/stores/A.cpp", '#include "game/world/lines/ConveyorBelt.h"', False),
    ("game/world/agents/boss/A.cpp", '#include "../../kernel/TUnit.h"', False),
    # The player's character and what it carries stand under the lines, stores and agents that hand it goods.
    ("game/world/player/A.cpp", '#include "game/world/lines/ConveyorBelt.h"', True),
    ("game/world/player/A.cpp", '#include "game/world/agents/StoreNPC.h"', True),
    ("game/world/stores/A.cpp", '#include "game/world/player/Boss.h"', False),
    ("game/A.cpp", '#include "game/world/level/GameManager.h"', False),
    # The level opens the world's forms and stands under the catalogue of templates that builds its units.
    ("game/world/level/A.cpp", '#include "game/world/forms/UIMyFactory.h"', False),
    ("game/world/level/A.cpp", '#include "game/world/templates/WorldUnitCatalog.h"', True),
    ("game/world/templates/A.cpp", '#include "game/world/level/LevelEnvironment.h"', False),
    # The puzzle's own order: the level's data and the board's rules under the pieces, the pieces under the
    # blockers, the blockers under the scene, and the levels' screens over it all.
    ("game/match3/model/A.h", '#include "game/match3/pieces/Candy.h"', True),
    ("game/match3/model/A.cpp", '#include "game/match3/scene/CandyGameScene.h"', True),
    ("game/match3/pieces/A.cpp", '#include "game/match3/blockers/TilePool.h"', True),
    ("game/match3/sound/A.cpp", '#include "game/match3/pieces/Candy.h"', True),
    ("game/match3/blockers/A.cpp", '#include "../levels/PuzzleMatchManager.h"', True),
    ("game/match3/hud/A.cpp", '#include "game/match3/lives/LiveCDManager.h"', True),
    # The pieces and blockers reach the running level through the board they are handed, never the scene.
    ("game/match3/pieces/A.cpp", '#include "game/match3/scene/CandyGameScene.h"', True),
    ("game/match3/blockers/A.cpp", '#include "game/match3/scene/TurnContext.h"', True),
    ("game/match3/blockers/A.cpp", '#include "game/match3/pieces/Board.h"', False),
    ("game/match3/scene/A.cpp", '#include "game/match3/hud/CandyLevelHud.h"', True),
    # The HUD and the boosters read the level files below them, never the levels' manager.
    ("game/match3/hud/A.cpp", '#include "game/match3/levels/LevelConfigManager.h"', True),
    ("game/match3/boosters/forms/A.cpp", '#include "../../levels/LevelConfigManager.h"', True),
    ("game/match3/boosters/forms/A.cpp", '#include "game/match3/model/LevelFiles.h"', False),
    ("game/match3/gems/A.cpp", '#include "game/core/Constant.h"', True, "game/match3/gems/: a folder that no order"),
    ("game/match3/scene/A.cpp", '#include "game/match3/model/CandyLevel.h"', False),
    ("game/match3/blockers/A.cpp", '#include "game/match3/pieces/Candy.h"', False),
    ("game/match3/levels/forms/A.cpp", '#include "../../scene/CandyGameScene.h"', False),
    ("game/match3/A.cpp", '#include "game/match3/model/LiveKeeper.h"', False),
    # The booster stock and the lives' port stand under the scene; the boosters' buttons, the levels and the lives
    # above it, and the HUD beside the boosters.
    ("game/match3/scene/A.cpp", '#include "game/match3/model/BoosterInventory.h"', False),
    ("game/match3/hud/A.cpp", '#include "game/match3/model/LivesPort.h"', False),
    ("game/match3/scene/A.cpp", '#include "game/match3/boosters/BoardBoosterBtn.h"', True),
    ("game/match3/scene/A.cpp", '#include "game/match3/levels/LevelSessionReport.h"', True),
    ("game/match3/hud/A.cpp", '#include "game/match3/boosters/forms/BuyBoosterDialog.h"', True,
     "inside match3: hud and boosters stand side by side"),
    ("game/match3/boosters/A.cpp", '#include "game/match3/lives/LiveCDManager.h"', True),
    ("game/match3/levels/forms/A.cpp", '#include "../../lives/forms/RefillLiveDialog.h"', True),
    ("game/match3/lives/A.cpp", '#include "game/match3/levels/ThreeMatchUserProxy.h"', False),
    # The order among meta's features, and its root above them all.
    ("game/meta/props/forms/A.cpp", '#include "game/meta/rank/RankTexts.h"', False),
    ("game/meta/rank/A.cpp", '#include "game/meta/props/PropsProxy.h"', True),
    ("game/meta/props/A.cpp", '#include "game/meta/tickets/TicketTexts.h"', True),
    ("game/meta/minigames/A.cpp", '#include "game/meta/debug/DebugTexts.h"', True),
    ("game/meta/debug/A.cpp", '#include "game/meta/signin/SignInSlot.h"', False),
    ("game/meta/signin/A.cpp", '#include "../vip/VipSlot.h"', True),
    ("game/meta/vip/A.cpp", '#include "../signin/SignInSlot.h"', False),
    ("game/meta/A.cpp", '#include "game/meta/debug/TappetBackDoorUI.h"', False),
    ("game/meta/vip/A.cpp", '#include "game/meta/SettingDialog.h"', True),
    # A folder that no order names is refused, wherever an order is kept; deeper folders belong to their feature.
    ("game/arcade/A.cpp", '#include "game/core/Constant.h"', True, "game/arcade/: a folder that no order names"),
    ("game/meta/arcade/A.cpp", '#include "game/core/Constant.h"', True, "game/meta/arcade/: a folder that no order"),
    ("game/meta/props/arcade/A.cpp", '#include "game/core/Constant.h"', False),
    # An include the check cannot read is refused; one continued over lines is read whole.
    ("game/ui/A.cpp", '#include GAME_HEADER(UserProxy)', True),
    ("engine/core/A.h", '#  include SDL_HEADER', True),
    ("game/core/A.cpp", '#include_next <game/ui/UGuiForm.h>', True),
    ("game/core/A.cpp", '#include \\\n    "game/ui/UGuiForm.h"', True),
    ("game/core/A.cpp", '#include \\\n    "game/core/Constant.h"', False),
    ("game/ui/A.cpp", '// #include GAME_HEADER(UserProxy)', False),
    # The money's one path: the currency proxies' credits and spends, and cash in the inventory, only there.
    ("game/world/A.cpp", "void F() { user->AddDiamond(5); }", True),
    ("game/guides/A.cpp", "void F() { if (u && u->UseTicket(1, T)) Go(); }", True),
    ("game/meta/A.cpp", "void F() { items->AddItem(ItemProxy::CashId, 5, T, 5); }", True),
    ("game/match3/A.cpp", "void F() { items.UseItem( 1 , p, T, p); }", True),
    ("game/economy/BuildingProxy.cpp", "void F() { items->AddItem(CashId, 1, T, 1); }", True),
    ("game/economy/Rewards.cpp", "void F() { items->AddItem(ItemProxy::CashId, 1, T, 1); }", False),
    ("game/economy/UserProxy.cpp", "void F() { AddDiamond(-n); }", False),
    ("game/world/A.cpp", "void F() { carry->AddItem(item.itemId(), 1, T, 0); }", False),
    ("game/world/A.cpp", "// user->AddDiamond(5); as it was", False),
    ("game/world/A.cpp", "void F() { Rewards::Give(Rewards::DiamondRow, 5, T); }", False),
]


# Trees of several files: (what it shows, {file: line it holds}, whether the check must fail, words the report
# must hold). The world's root stands above every subfolder of the world: no arrow into it is pending any more.
TREES = [
    ("an arrow once pending", {"game/world/lines/A.cpp": '#include "game/world/Treasury.h"',
                               "game/world/Treasury.h": "struct Treasury;"}, True,
     "inside world: lines is below (its root)"),
]

# The same with an arrow planted in INNER_PENDING, as a folder still moving would name it: a pending arrow
# passes; once no include takes it, the entry that lets it is refused, so that the next include that way cannot
# pass unseen.
PENDING = {"world": {("lines", "(its root)")}}
PENDING_TREES = [
    ("an arrow still pending", {"game/world/lines/A.cpp": '#include "game/world/Treasury.h"',
                                "game/world/Treasury.h": "struct Treasury;"}, False, ""),
    ("a pending arrow no include takes", {"game/world/lines/A.cpp": '#include "game/world/kernel/Floor.h"',
                                          "game/world/B.cpp": '#include "game/world/kernel/Floor.h"'}, True,
     'INNER_PENDING["world"] still lets lines include (its root)'),
    ("a pending arrow with only one end", {"game/world/lines/A.cpp": '#include "game/world/kernel/Floor.h"'},
     False, ""),
]


def plant(tree, files):
    for path, line in files.items():
        os.makedirs(os.path.join(tree, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(tree, path), "w") as f:
            f.write("// planted\n#pragma once\n" + line + "\n")


def run(tree, pending=None):
    if pending is None:
        return subprocess.run([sys.executable, CHECK, tree], capture_output=True, text=True)
    # The check's own code with the planted entries in its INNER_PENDING, as if a folder were still moving.
    program = ("import runpy, sys\n"
               f"sys.argv = [{CHECK!r}, {tree!r}]\n"
               f"check = runpy.run_path({CHECK!r}, run_name='check_layers')\n"
               "check['INNER_PENDING'].clear()\n"
               f"check['INNER_PENDING'].update({pending!r})\n"
               "sys.exit(check['main']())\n")
    return subprocess.run([sys.executable, "-c", program], capture_output=True, text=True)


def main():
    failures = []
    for path, line, must_fail, *words in CASES:
        with tempfile.TemporaryDirectory() as tree:
            plant(tree, {path: line})
            result = run(tree)
            failed = result.returncode != 0
            if failed != must_fail:
                failures.append(f"{path}: {line!r}: expected {'a failure' if must_fail else 'a pass'}, "
                                f"got status {result.returncode}\n{result.stdout}{result.stderr}")
            elif must_fail and (words[0] if words else f"{path}:3:") not in result.stdout:
                failures.append(f"{path}: {line!r}: the report does not name {words[0] if words else 'the file and line'}:"
                                f"\n{result.stdout}")
    trees = [(tree, None) for tree in TREES] + [(tree, PENDING) for tree in PENDING_TREES]
    for (what, files, must_fail, words), pending in trees:
        with tempfile.TemporaryDirectory() as tree:
            plant(tree, files)
            result = run(tree, pending)
            if (result.returncode != 0) != must_fail:
                failures.append(f"{what}: expected {'a failure' if must_fail else 'a pass'}, got status "
                                f"{result.returncode}\n{result.stdout}{result.stderr}")
            elif must_fail and words not in result.stdout:
                failures.append(f"{what}: the report does not name {words!r}:\n{result.stdout}")
    for f in failures:
        print(f)
    total = len(CASES) + len(trees)
    print(f"{total - len(failures)} of {total} planted trees judged right")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
