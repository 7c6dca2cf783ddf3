/*
 * Moves the object by ten times Speed units a second, whatever the frame rate.
 */
#include "view/win/ModelAnimationTranslate.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

void ModelAnimationTranslate::OnFrame() {
    Object().GetTransform().localPosition.x += platform::Time::DeltaTime() * 10 * Speed;
}
