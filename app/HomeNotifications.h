#pragma once
#include "engine/core/Scene.h"

namespace vorlex {

// The home scene's part in push messages: the router of received messages
// (ProcessDeepLinkNotification) and, outside the school edition, the device's
// message token put on the parent account as the home scene starts. Built
// after the home scene's own objects.
void BuildHomeNotifications(engine::Scene scene);

} // namespace vorlex
