#include "engine/bundles/AssetSource.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/text/Strings.h"

namespace engine {

std::shared_ptr<void> AssetSource::LoadNamed(std::string_view name, const TypeInfo& info) {
    auto entry = FindEntry(name, info.kinds);
    // A picture asked for by name that nothing provides is drawn as a plain rectangle:
    // one line names it, so that a run's log shows what is missing.
    if (!entry && info.kinds == KindSet(AssetKind::Picture))
        Debug::LogWarning("[Sprite] no picture named '" + std::string(name) + "' in " + Describe());
    return entry ? LoadStored(*entry, info) : nullptr;
}

std::shared_ptr<void> AssetSource::LoadStored(const std::string& entry, const TypeInfo& info) {
    Key key{entry, &info.type};
    if (auto found = kept_.find(key); found != kept_.end()) return found->second;
    auto made = info.make(AssetEntry{*this, entry, AssetNames::BaseName(entry)});
    if (made) kept_.emplace(std::move(key), made);
    return made;
}

void AssetSource::ReleaseUnused() {
    // A sprite holds its texture: freeing the sprite can leave the texture unused.
    for (bool freed = true; freed;) {
        freed = std::erase_if(kept_, [](const auto& item) { return item.second.use_count() == 1; }) > 0;
    }
}

void AssetSource::Release(const void* object) {
    std::erase_if(kept_, [object](const auto& item) { return item.second.get() == object; });
}

void AssetSource::ReleaseAll() { kept_.clear(); }

ObjectTemplate AssetSource::RegisteredTemplate(std::string_view name) {
    for (const auto& registered : Engine::Require().templates().registered)
        if (Equals(registered.name(), name, StringComparison::OrdinalIgnoreCase)) return registered;
    return {};
}

} // namespace engine
