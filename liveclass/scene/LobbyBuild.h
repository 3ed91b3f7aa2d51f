#pragma once

namespace engine {
class Transform;
} // namespace engine

namespace LiveClass {
class LiveLobby;
}

// The live-class lobby of the scene: its three tabs with their pages, the week spinner, and the
// templates of the schedule, booked and on-demand cards.
namespace LiveClassLobbyBuild {

LiveClass::LiveLobby* BuildLobby(engine::Transform* root);
// The card templates ("LiveClass/ScheduleCard", "LiveClass/OnDemandCard", ...).
void RegisterTemplates();

} // namespace LiveClassLobbyBuild
