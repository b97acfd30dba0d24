// The hooks, each fired once when the game reaches the state it needs.
#include "game/startup/TestHooks.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "engine/core/Log.h"
#include "framework/procedure/ProcedureManager.h"
#include "game/core/GameEntry.h"
#include "game/core/UIFormType.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/meta/homeland/UIConversationStoryChoice.h"
#include "game/meta/rewards/UIInfiniteStack.h"
#include "game/meta/stories/UIStoryShow.h"
#include "game/services/ads/VideoAdverts.h"
#include "game/startup/ProcedureSuccess.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/GameManager.h"
#include "game/world/PictureStory.h"
#include "game/world/agents/boss/Boss.h"
#include "game/world/lines/CBeltCManager.h"

namespace Quindle
{

void TestHooks::Awake()
{
    if (const char* hook = std::getenv(EnvironmentVariable)) m_hook = hook;
    static const char* const known[] = {"video-advert", "infinite-stack-offer", "infinite-stack-pickup",
                                        "gift-balloon", "conversation-story",   "line-manager",
                                        "first-look",   "picture-story"};
    if (!m_hook.empty() && std::find(std::begin(known), std::end(known), m_hook) == std::end(known))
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
    framework::ProcedureManager* procedures = GameEntry::Procedure();
    if (!procedures || !dynamic_cast<ProcedureSuccess*>(procedures->CurrentProcedure())) return;
    if (m_hook == "line-manager")
    {
        WalkToLineManager();
        return;
    }
    if (m_hook != "video-advert")
    {
        // The world plays with its character out of the lift.
        GameManager* gm = GameManager::Instance();
        if (!gm || !gm->boss() || gm->gameState() != GameState::Playing || !gm->mainform) return;
        m_done = true;
        const engine::Vector3 beside = gm->boss()->GetTransform().GetPosition() + engine::Vector3{3, 0, 0};
        if (m_hook == "first-look")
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
