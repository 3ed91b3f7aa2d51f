/*
 * Matches on the exact username alone; user_id and socket play no part, and an empty list gives
 * false.
 */
#include "backend/startup/GameControlBehaviour.h"

#include "backend/net/VorlexNetworkManager.h"

#include <algorithm>

bool GameControlBehaviour::GetMySelf(const std::vector<Client>& clients) {
    const std::string me = VorlexNetworkManager::Username();
    return std::any_of(clients.begin(), clients.end(), [&](const Client& client) { return client.username == me; });
}
