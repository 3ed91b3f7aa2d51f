#pragma once
#include "seams/playroom/ChileCostumeData.h"

#include <string>

namespace Assets::ClosetRoom::ChildCostumes {

// The costumes of the child's game data, kept on this device.
ChileCostumeData& Data();
bool Owns(const std::string& id);
// Adds the costume to the owned ones; false when it was owned already.
bool Own(const std::string& id);
// Keeps the child's game data on the device and sends it to the server.
void Upload();

} // namespace Assets::ClosetRoom::ChildCostumes
