// The hooks, each fired once when the game reaches the state it needs.
#include "game/startup/TestHooks.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene2d/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/procedure/ProcedureManager.h"
#include "game/core/CUtilityTools.h"
#include "game/core/GameEntry.h"
#include "game/core/UIFormType.h"
#include "game/guides/newuser/NewUserGuideManager.h"
#include "game/match3/lives/forms/RefillLiveDialog.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/meta/homeland/UIConversationStoryChoice.h"
#include "game/meta/minigames/ScratchCardUI.h"
#include "game/meta/props/PropsDraw.h"
#include "game/meta/props/forms/UIProps.h"
#include "game/meta/rewards/UIInfiniteStack.h"
#include "game/meta/stories/UIStoryShow.h"
#include "game/services/ads/VideoAdverts.h"
#include "game/services/web/WebViewController.h"
#include "game/startup/ProcedureSuccess.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/effects/RewardFlights.h"
#include "game/ui/web/PolicyWebView.h"
#include "game/ui/web/WebPages.h"
#include "game/world/PriceFloor.h"
#include "game/world/agents/boss/Boss.h"
#include "game/world/boosts/AutoCollectSlot.h"
#include "game/world/kernel/PictureStory.h"
#include "game/world/level/GameManager.h"
#include "game/world/lines/CBeltCManager.h"

namespace Quindle
{

void TestHooks::Awake()
{
    if (const char* hook = std::getenv(EnvironmentVariable)) m_hook = hook;
    if (m_hook.rfind(UnlockPadPrefix, 0) == 0)
    {
        const std::string id = m_hook.substr(std::string_view(UnlockPadPrefix).size());
        char* end = nullptr;
        const long pad = std::strtol(id.c_str(), &end, 10);
        if (!id.empty() && end && *end == 0 && pad > 0 && pad < 100000)
        {
            m_pad = static_cast<int>(pad);
            return;
        }
    }
    static const char* const known[] = {
        "video-advert",       "infinite-stack-offer",  "infinite-stack-pickup",
        "gift-balloon",       "conversation-story",    "line-manager",
        "first-look",         "picture-story",         "colour-bomb",
        "level-button-guide", "infinite-stack-notice", "scratch-card",
        "privacy-page",       "licence-page",          "feedback-page",
        "policy-panel",       "auto-collect-offer",    "offline-page"};
    // The reward flights' screens.
    static const char* const flights[] = {"props-draw", "refill-lives", "more-moves"};
    if (!m_hook.empty() && std::find(std::begin(known), std::end(known), m_hook) == std::end(known) &&
        std::find(std::begin(flights), std::end(flights), m_hook) == std::end(flights))
    {
        engine::Log::Warning(std::string("Unknown ") + EnvironmentVariable + ": " + m_hook);
        m_hook.clear();
    }
}

void TestHooks::Update()
{
    if (m_hook.empty() || m_done) return;
    if (m_hook == "gift-balloon")
    {
        // A level's screen, once its board takes moves.
        auto* scene = Pombrel::Game::Scenes::CandyGameScene::Instance();
        if (!scene || !scene->listeners.onShowBallon || !scene->board.level ||
            !scene->CheckProcedure(Pombrel::Game::Scenes::CandyGameScene::GameProcedure::Playing))
            return;
        m_done = true;
        engine::Log::Info("Test hook: the gift balloon flies");
        scene->listeners.onShowBallon();
        return;
    }
    if (m_hook == "colour-bomb")
    {
        SwapAColourBomb();
        return;
    }
    if (m_hook == "more-moves")
    {
        // A level's screen, once its board takes moves: the offer of more moves, as when the moves ran out.
        auto* scene = Pombrel::Game::Scenes::CandyGameScene::Instance();
        if (!scene || !scene->board.level ||
            !scene->CheckProcedure(Pombrel::Game::Scenes::CandyGameScene::GameProcedure::Playing))
            return;
        m_done = true;
        engine::Log::Info("Test hook: the offer of more moves opens");
        scene->OpenForm(UIFormType::ContinueStayDialog);
        return;
    }
    framework::ProcedureManager* procedures = GameEntry::Procedure();
    if (!procedures || !dynamic_cast<ProcedureSuccess*>(procedures->CurrentProcedure())) return;
    if (m_hook == "line-manager")
    {
        WalkToLineManager();
        return;
    }
    if (m_pad)
    {
        PayThePad();
        return;
    }
    if (m_hook == "scratch-card")
    {
        ScratchTheCard();
        return;
    }
    if (m_hook == "props-draw")
    {
        DrawOnThePropsScreen();
        return;
    }
    if (m_hook == "refill-lives")
    {
        // Over the world alone, as the level button opens it with no life left.
        framework::UIManager* ui = GameEntry::UI();
        GameManager* gm = GameManager::Instance();
        if (!ui || !gm || !gm->mainform || gm->gameState() != GameState::Playing ||
            UIComponentExtend::HasMutexUI(*ui) || RewardFlights::InTheAir())
            return;
        m_done = true;
        engine::Log::Info("Test hook: the refill of lives opens");
        Pombrel::Game::Common::RefillLiveDialogData data;
        data.playAfterWatchAd = false;
        UIComponentExtend::OpenIfBuilt(UIFormType::RefillLiveDialog, framework::UserData(std::move(data)));
        return;
    }
    if (m_hook != "video-advert")
    {
        // The world plays with its character out of the lift.
        GameManager* gm = GameManager::Instance();
        if (!gm || !gm->boss() || gm->gameState() != GameState::Playing || !gm->mainform) return;
        m_done = true;
        const engine::Vector3 beside = gm->boss()->GetTransform().GetPosition() + engine::Vector3{3, 0, 0};
        if (m_hook == "privacy-page" || m_hook == "licence-page" || m_hook == "feedback-page")
        {
            engine::Log::Info("Test hook: the " + m_hook + " opens as the settings open it");
            const std::string url = m_hook == "privacy-page"   ? WebPages::PrivacyPolicy()
                                    : m_hook == "licence-page" ? WebPages::UserAgreement()
                                                               : WebPages::Feedback();
            WebViewController::Instance()->openWebView(url, "");
        }
        else if (m_hook == "offline-page")
        {
            engine::Log::Info("Test hook: the network goes, and a page of the page server is asked for");
            CUtility::Tools::SetNetworkForTests(false);
            WebViewController::Instance()->openWebView("https://" + WebPages::PageServer() + "/", "");
        }
        else if (m_hook == "policy-panel")
        {
            engine::Log::Info(
                "Test hook: the privacy page opens in the policy panel as the launch page opens it");
            if (PolicyWebView* panel = PolicyWebView::Instance()) panel->OpenURL(WebPages::PrivacyPolicy());
        }
        else if (m_hook == "level-button-guide")
        {
            engine::Log::Info("Test hook: the level button's guide shows");
            if (NewUserGuideManager::Wired().showCandyGameGuide)
                NewUserGuideManager::Wired().showCandyGameGuide();
        }
        else if (m_hook == "first-look")
        {
            engine::Log::Info("Test hook: the first-look choice opens");
            UIComponentExtend::OpenIfBuilt(UIFormType::UIInitSkinChosen);
        }
        else if (m_hook == "conversation-story")
        {
            engine::Log::Info("Test hook: the first floor's story plays");
            UIConversationStoryChoice::TryOpenUIConversationStory({}, 1, UIConversationStoryType::FirstEnter);
        }
        else if (m_hook == "picture-story")
        {
            engine::Log::Info("Test hook: the way up to the second floor is told in pictures");
            UIComponentExtend::OpenIfBuilt(UIStoryShow::FormId, framework::UserData(UIStoryShowData::Create(
                                                                    {}, PictureStory::SecondFloor())));
        }
        else if (m_hook == "auto-collect-offer")
        {
            engine::Log::Info("Test hook: the automatic collecting's offer drifts down the screen");
            if (AutoCollectSlot* slot = AutoCollectSlot::Of(gm->mainform)) slot->ShowOffer();
        }
        else if (m_hook == "infinite-stack-notice")
        {
            engine::Log::Info("Test hook: the infinite stack's information dialog opens");
            UIComponentExtend::OpenIfBuilt(UIFormType::InfiniteStackDialog);
        }
        else if (m_hook == "infinite-stack-offer")
        {
            engine::Log::Info("Test hook: the infinite stack offer opens");
            UIInfiniteStack::CreateInfiniteStackOrShowDialog(beside, true);
        }
        else
        {
            engine::Log::Info("Test hook: an infinite stack pickup stands beside the character");
            UIInfiniteStack::CreateInfiniteStack(beside);
        }
        return;
    }
    m_done = true;
    engine::Log::Info("Test hook: the video advert opens");
    VideoAdverts::Open(1, [](const std::string& uid, int)
                       { engine::Log::Warning("The video advert " + uid + " failed"); });
}

void TestHooks::DrawOnThePropsScreen()
{
    // Over the world alone: the props screen opens, and its Draw is tapped once it is there.
    framework::UIManager* ui = GameEntry::UI();
    GameManager* gm = GameManager::Instance();
    if (!ui || !gm || !gm->mainform || gm->gameState() != GameState::Playing) return;
    if (auto* props = dynamic_cast<UIProps*>(UIComponentExtend::GetUIForm(*ui, UIFormType::UIProps)))
    {
        m_done = true;
        engine::Log::Info("Test hook: a draw on the props screen");
        props->ClickGacha1();
        return;
    }
    if (!m_propsOpened && !UIComponentExtend::HasMutexUI(*ui))
    {
        m_propsOpened = true;
        UIProps::Show();
    }
}

void TestHooks::SwapAColourBomb()
{
    using Pombrel::Game::Scenes::CandyGameScene;
    CandyGameScene* scene = CandyGameScene::Instance();
    if (!scene || !scene->board.level || !scene->CheckProcedure(CandyGameScene::GameProcedure::Playing))
        return;
    const engine::Camera* camera = scene->mainCamera ? scene->mainCamera.Get() : engine::Camera::Main();
    if (!camera) return;
    auto screenOf = [&](int x, int y)
    {
        const engine::Vector2 w = scene->board.CellWorldPosition(x, y);
        const engine::Vector3 p = camera->WorldToScreenPoint({w.x, w.y, 0});
        return engine::Vector2{p.x, p.y};
    };
    auto press = [](engine::InputEvent::Kind kind, engine::Vector2 at)
    {
        engine::InputEvent e;
        e.kind = kind;
        e.position = at;
        engine::Input::Inject(e);
    };
    if (m_bombCell.x < 0)
    {
        // The board has shown its goals and takes moves: the candy nearest the middle with a candy on its
        // right becomes a colour bomb.
        if (++m_waitedFrames < SettleFrames ||
            scene->GetFlags(Pombrel::Game::Scenes::TurnFlags::BlockUserInputFlags) ||
            scene->GetFlag(CandyGameScene::Flag::DropTile) ||
            scene->GetFlag(CandyGameScene::Flag::MatchCandy) || scene->AnyTileFalling())
            return;
        const int w = scene->board.level->width, h = scene->board.level->height;
        int best = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x + 1 < w; ++x)
            {
                Pombrel::Game::Common::Tile* a = scene->board.GetTile(x, y);
                Pombrel::Game::Common::Tile* b = scene->board.GetTile(x + 1, y);
                if (!a || !b || !a->AsCandy() || !b->AsCandy()) continue;
                const int d = std::abs(2 * x + 1 - w) + std::abs(2 * y + 1 - h);
                if (best < 0 || d < best)
                {
                    best = d;
                    m_bombCell = {x, y};
                }
            }
        if (best < 0)
        {
            m_done = true;
            engine::Log::Warning("Test hook: this board has no two candies side by side for a colour bomb");
            return;
        }
        scene->factory.ReplaceTile(scene->board.GetTile(m_bombCell.x, m_bombCell.y),
                                   Pombrel::Game::Common::GeneratorType::ColorBomb);
        m_waitedFrames = 0;
        return;
    }
    // The bomb's own spark settles, then it is dragged onto its right neighbour as a finger would.
    ++m_waitedFrames;
    const engine::Vector2 from = screenOf(m_bombCell.x, m_bombCell.y);
    const engine::Vector2 to = screenOf(m_bombCell.x + 1, m_bombCell.y);
    if (m_waitedFrames == BombSettleFrames)
        press(engine::InputEvent::Kind::PointerDown, from);
    else if (m_waitedFrames == BombSettleFrames + 1)
        press(engine::InputEvent::Kind::PointerMove, to);
    else if (m_waitedFrames == BombSettleFrames + 2)
    {
        press(engine::InputEvent::Kind::PointerUp, to);
        m_done = true;
        engine::Log::Info("Test hook: a colour bomb is swapped at frame " +
                          std::to_string(engine::Time::FrameCount()));
    }
}

void TestHooks::ScratchTheCard()
{
    GameManager* gm = GameManager::Instance();
    if (!gm || gm->gameState() != GameState::Playing || !gm->mainform || !GameEntry::UI()) return;
    if (!m_cardOpened)
    {
        m_cardOpened = true;
        m_waitedFrames = 0;
        engine::Log::Info("Test hook: the scratch card opens");
        if (!UIComponentExtend::OpenIfBuilt(UIFormType::ScratchCardUI))
        {
            m_done = true;
            engine::Log::Warning("Test hook: the scratch card cannot be opened");
        }
        return;
    }
    // The dialog has settled; then a finger rubs the card's upper half in three fast passes, a long way each
    // frame, and lifts.
    if (++m_waitedFrames < CardSettleFrames) return;
    auto* ui = dynamic_cast<ScratchCardUI*>(
        UIComponentExtend::GetUIForm(*GameEntry::UI(), UIFormType::ScratchCardUI));
    ScratchCard* card = ui ? ui->card.Get() : nullptr;
    const ScratchSurface* surface = card ? card->Surface.Get() : nullptr;
    const engine::ui::RectTransform* rect = surface ? surface->GetRectTransform() : nullptr;
    if (!rect)
    {
        m_done = true;
        engine::Log::Warning("Test hook: the scratch card has no surface to rub");
        return;
    }
    constexpr int StepsAPass = 8;
    constexpr float Rows[] = {0.85f, 0.68f, 0.51f};
    const int step = m_waitedFrames - CardSettleFrames;
    const int pass = step / (StepsAPass + 1), along = step % (StepsAPass + 1);
    const auto corners = rect->GetWorldCorners();
    const auto at = [&](int p, int k)
    {
        const float u = 0.06f + 0.88f * static_cast<float>(p % 2 == 0 ? k : StepsAPass - k) / StepsAPass;
        return engine::Vector2{corners[0].x + (corners[2].x - corners[0].x) * u,
                               corners[0].y + (corners[2].y - corners[0].y) * Rows[p]};
    };
    engine::InputEvent e;
    if (step == 0)
    {
        e.kind = engine::InputEvent::Kind::PointerDown;
        e.position = at(0, 0);
    }
    else if (pass < static_cast<int>(std::size(Rows)))
    {
        e.kind = engine::InputEvent::Kind::PointerMove;
        e.position = at(pass, along);
    }
    else
    {
        e.kind = engine::InputEvent::Kind::PointerUp;
        e.position = at(static_cast<int>(std::size(Rows)) - 1, StepsAPass);
        m_done = true;
        engine::Log::Info("Test hook: the scratch card is rubbed by frame " +
                          std::to_string(engine::Time::FrameCount()) + ", " +
                          std::to_string(static_cast<int>(card->Mask().Share() * 100)) + "% of its covering");
    }
    engine::Input::Inject(e);
}

void TestHooks::PayThePad()
{
    // The floor is given its start (the lift, the stories, the treasure box) before the pad is paid, as the
    // player who walked onto it with the cash would: its buildings, the pads it opens and its guides.
    GameManager* gm = GameManager::Instance();
    if (!gm || gm->gameState() != GameState::Playing || !gm->boss()) return;
    if (++m_waitedFrames < SettleFrames) return;
    m_done = true;
    PriceFloor* pad = gm->GetPriceFloorByID(m_pad);
    if (!pad)
    {
        engine::Log::Warning("Test hook: pad " + std::to_string(m_pad) + " is not open on this floor");
        return;
    }
    engine::Log::Info("Test hook: pad " + std::to_string(m_pad) + " is paid at frame " +
                      std::to_string(engine::Time::FrameCount()));
    pad->PriceEnoughAction();
}

void TestHooks::WalkToLineManager()
{
    // The character steps beside the floor's first line manager once the world plays, as a player who walked
    // there would: he cheers and opens his screen after his second.
    GameManager* gm = GameManager::Instance();
    if (!gm || gm->gameState() != GameState::Playing || !gm->boss()) return;
    // The lift brings the character in and the lines come in as the world loads: the floor is given a few
    // seconds, then the hook gives up when it has no line manager.
    if (++m_waitedFrames < SettleFrames) return;
    const auto managers = gm->Registry().Units<CBeltCManager>();
    if (managers.empty())
    {
        m_done = true;
        engine::Log::Warning("Test hook: this floor has no line manager to walk to");
        return;
    }
    m_done = true;
    engine::Log::Info("Test hook: the character walks to the line manager");
    const engine::Transform& him = managers.front()->GetTransform();
    gm->boss()->GetTransform().SetPosition(him.GetPosition() - him.Forward() * 0.8f);
}

} // namespace Quindle
