/*
 * Passes a component's name, tag and transform lookups on to its game object, which must already
 * be set for them.
 */
#include "engine/core/Component.h"

#include "engine/core/ChangeStamp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Transform* Component::transform() const { return gameObject_->transform(); }
void Component::LookChanged() {
    // The stamp moves even without a game object; only the note on the transform needs one.
    ChangeStamp::LookChanged();
    if (Transform* t = gameObject_ ? gameObject_->transform() : nullptr) t->NoteChange();
}
const std::string& Component::name() const { return gameObject_->name(); }
void Component::name(std::string value) { gameObject_->name(std::move(value)); }
const std::string& Component::tag() const { return gameObject_->tag(); }
void Component::tag(std::string value) { gameObject_->tag(std::move(value)); }
bool Component::CompareTag(std::string_view value) const { return gameObject_->CompareTag(value); }

} // namespace engine
