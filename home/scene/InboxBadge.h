#pragma once

namespace newLearningPath {

// Points the inbox badges (NotifyIcon) at the open home scene controller's
// new-message flag and event. The app connects it once, with its other seams.
void ConnectInboxBadge();

} // namespace newLearningPath
