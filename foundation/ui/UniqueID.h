#pragma once
#include "engine/core/MonoBehaviour.h"

#include <string>

// A persistent id of a scene object, saved with the scene or template. An
// object created without one gets a new GUID (36-character lower-case text).
class UniqueID : public engine::MonoBehaviour {
public:
    std::string m_ID;  // set in the scene

    const std::string& ID() const { return m_ID; }
    // Replaces the id with a new GUID, silently.
    void RegenerateGUID();

protected:
    void Awake() override;
};
