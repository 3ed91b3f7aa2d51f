/*
 * Gives the chosen camera priority 20 and each other listed camera 10, then remembers the choice.
 */
#include "activities/conversation/talk/TalkGameCamera.h"

void TalkGameCamera::SwitchCamera(engine::VirtualCamera* camera) {
    for (const auto& each : cameras)
        if (each) each->Priority(each.get() == camera ? kCurrentPriority : kOtherPriority);
    currentCamera = camera;
}
