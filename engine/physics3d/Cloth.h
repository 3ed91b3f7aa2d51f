#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

// A cloth on a mesh (a net, a flag). Only its enabled state is kept: nothing is drawn and the
// cloth is not simulated, so switching it off and on while its object is resized changes nothing
// else.
class Cloth : public Behaviour {};

} // namespace engine
