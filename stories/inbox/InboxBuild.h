#pragma once

namespace engine {
class GameObject;
} // namespace engine

namespace KMInbox {

// Registers the part templates ("Prefabs/Chat/..."), the bubble and the row of the inbox.
void RegisterInboxTemplates();
// Fills the home scene's inbox slot with the inbox screen (left inactive as the slot is).
void BuildInboxPanel(engine::GameObject& slot);
// Connects the inbox to the app: the event centre behind the backend's seam,
// this screen in the home scene's inbox slot and the monthly gift at its start.
void ConnectInbox();

} // namespace KMInbox
