#pragma once
#include "engine/math/Vector3.h"

// Where the pointer is in the labyrinth's world, through the main camera, at depth 0: the first
// touch stands for the mouse when there are touches.
engine::Vector3 LRPointerWorld();
