// The stories' forms, the stories they tell the world's levels and their test hook.
#include "game/meta/stories/StoriesFeature.h"

#include <memory>

#include "engine/core/Log.h"
#include "game/core/GameRegistry.h"
#include "game/core/TestHookList.h"
#include "game/meta/homeland/UIConversationStoryChoice.h"
#include "game/meta/stories/UIConversationStory.h"
#include "game/meta/stories/UIStoryShow.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/PlayingWorld.h"
#include "game/world/kernel/PictureStory.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldPorts.h"
#include "game/world/kernel/WorldServices.h"

namespace Quindle
{

namespace
{
// The floors' stories show Jamie in the first outfit.
constexpr int FloorStoryOutfit = 1;

// The stories the world's levels tell, from the story forms.
class StoriesServed final : public StoryPort
{
public:
    // A story or dialog form that is not built lets the level go on at once.
    bool OpenStory(int formId, std::function<void()> then) override
    {
        return UIComponentExtend::OpenIfBuilt(formId, framework::UserData(std::move(then)));
    }
    // The floors' own conversations (the first floor's arrival, a floor passed), each at its moment; a
    // star-cost story that has come due takes the place of the one asked for.
    bool OpenConversation(int storyType, std::function<void()> then) override
    {
        return UIConversationStoryChoice::TryOpenUIConversationStory(
            std::move(then), FloorStoryOutfit, static_cast<UIConversationStoryType>(storyType));
    }
    bool OpenPictureStory(PictureStory::Pages pages, std::function<void()> then) override
    {
        return UIComponentExtend::OpenIfBuilt(
            UIStoryShow::FormId,
            framework::UserData(UIStoryShowData::Create(std::move(then), std::move(pages))));
    }
};
} // namespace

void StoriesFeature::Register(GameRegistry& registry)
{
    registry.AddForm(UIFormType::UIConversationStory, "UIConversationStory#10085",
                     &UIConversationStory::BuildLayout);
    registry.AddForm(UIFormType::UIStoryShow, "UIStoryShow#10025", &UIStoryShow::BuildLayout);
    registry.Get<WorldServices>().stories = std::make_shared<StoriesServed>();
    registry.Get<TestHookList>().Once(
        "picture-story", TestHookGate::World, [] { return PlayingWorld() != nullptr; },
        []
        {
            engine::Log::Info("Test hook: the way up to the second floor is told in pictures");
            UIComponentExtend::OpenIfBuilt(UIStoryShow::FormId, framework::UserData(UIStoryShowData::Create(
                                                                    {}, PictureStory::SecondFloor())));
        });
}

} // namespace Quindle
