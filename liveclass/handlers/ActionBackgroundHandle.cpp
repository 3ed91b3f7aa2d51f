/*
 * Loads a resource's texture into a RawImage on this object, which is added on first use. An
 * unknown resource leaves the current picture untouched.
 */
#include "liveclass/handlers/ActionBackgroundHandle.h"

#include "liveclass/control/LiveDataControl.h"

#include "backend/storage/DownloadFuntion.h"

#include "engine/core/OwnerBound.h"
#include "engine/graphics/Texture2D.h"

namespace LiveClass {

void ActionBackgroundHandle::UpdateImage(const LiveActionData& action) {
    const auto resource = LiveDataControl::Instance()->GetResouuceById(action.resource_id.value_or(""));
    if (!resource) return;
    if (!m_target) {
        m_target = GetComponent<engine::RawImage>();
        if (!m_target) m_target = gameObject()->AddComponent<engine::RawImage>();
    }
    // Undoes the zero alpha that Dispose leaves behind; the component and its old texture survive
    // Dispose, so that texture shows until the new one loads.
    m_target->color(engine::Color::white());
    const auto picture = resource->MapData<LiveResource>();
    DownloadFuntion::Instance()->LoadTexture(picture ? picture->uri.value_or("") : "",
                                             engine::BindTo(this, [this](std::shared_ptr<engine::Texture2D> texture) {
                                                 // A load that yields no texture keeps the earlier
                                                 // one.
                                                 if (texture && m_target) m_target->texture(texture);
                                             }));
}

void ActionBackgroundHandle::Dispose() {
    if (m_target) m_target->color({1.0f, 1.0f, 1.0f, 0.0f});
}

} // namespace LiveClass
