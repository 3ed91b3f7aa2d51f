#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
void Component::name(std::string value) { gameObject_->name(std::move(value)); }
const std::string& Component::tag() const { return gameObject_->tag(); }
void Component::tag(std::string value) { gameObject_->tag(std::move(value)); }
bool Component::CompareTag(std::string_view value) const { return gameObject_->CompareTag(value); }

} // namespace engine
