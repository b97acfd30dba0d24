// The product helicopter.
#include "game/world/player/Helicopter.h"

#include "engine/core/GameObject.h"
#include "engine/scene2d/ParticleSystem.h"
#include "game/world/media/SoundManager.h"

namespace Quindle
{

void Helicopter::Fly()
{
    if (engine::Animator* a = animator.Get()) a->Play("HelicopterFly");
    SoundManager::Instance().PlaySoundInView(SoundId, GetTransform(), {});
}

void Helicopter::Qiliu()
{
    if (engine::ParticleSystem* p = qiliu.Get()) p->Play();
}

void Helicopter::ShowWind()
{
    if (engine::Transform* w = wind.Get()) w->GetGameObject().SetActive(true);
}

void Helicopter::ResetCarState()
{
    // The callback is optional; the wind is switched off with or without it and stays off until
    // the next ShowWind event.
    if (resetCarState) resetCarState();
    if (engine::Transform* w = wind.Get()) w->GetGameObject().SetActive(false);
}

// The flight clip drives the later steps by name. These strings must match the function names of
// the clip's events exactly; any other name is ignored.
void Helicopter::OnAnimationEvent(const engine::AnimationEvent& e)
{
    if (e.function == "Qiliu")
        Qiliu();
    else if (e.function == "ShowWind")
        ShowWind();
    else if (e.function == "ResetCarState")
        ResetCarState();
}

} // namespace Quindle
