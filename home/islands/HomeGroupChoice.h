#pragma once
#include <string>

// Makes a group the child's current home group: stores its index among the
// loaded groups in the child's game data (sent to the server) and reloads the
// home page of the scene, when there is one, with that group.
namespace HomeGroupChoice {
void Choose(const std::string& groupId);
}
