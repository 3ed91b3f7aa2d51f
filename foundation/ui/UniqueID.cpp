#include "foundation/ui/UniqueID.h"

#include "engine/core/Debug.h"
#include "engine/text/Guid.h"

void UniqueID::Awake() {
    if (!m_ID.empty()) return;
    m_ID = engine::Guid::NewGuid().ToString();
    engine::Debug::Log(gameObject()->name() + " has no ID, generating new one: " + m_ID);
}

void UniqueID::RegenerateGUID() { m_ID = engine::Guid::NewGuid().ToString(); }
