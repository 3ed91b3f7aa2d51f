#pragma once
#include "engine/bundles/AssetType.h"
#include "engine/core/ObjectTemplate.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

// What loading an asset of type T gives: a shared object, or for object templates
// the template's handle. Empty when nothing fits the name.
template <typename T>
using AssetHandle = std::conditional_t<std::is_same_v<T, ObjectTemplate>, ObjectTemplate, std::shared_ptr<T>>;

// A store of named asset files (an asset bundle, the built-in resources) that makes
// them into objects on request. An object is made once per file and type and kept,
// so loading it again gives the same object until it is released.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    // The asset of type T that `name` stands for, among the files T is made from.
    template <typename T>
    AssetHandle<T> Load(std::string_view name) {
        if constexpr (std::is_same_v<T, ObjectTemplate>) return FindTemplate(name);
        else return std::static_pointer_cast<T>(LoadNamed(name, Info<T>()));
    }
    // The object of type T made from one stored file, named as the source stores it.
    template <typename T>
    std::shared_ptr<T> LoadEntry(const std::string& entry) {
        return std::static_pointer_cast<T>(LoadStored(entry, Info<T>()));
    }

    virtual std::optional<std::vector<std::uint8_t>> ReadEntry(const std::string& entry) const = 0;
    // A file holding the entry's bytes, for objects that read from a file (fonts).
    virtual std::optional<std::filesystem::path> EntryFile(const std::string& entry) = 0;
    // Names the source in log lines: "AssetBundle 'font'".
    virtual std::string Describe() const = 0;

    // Forgets the kept objects that nothing else holds any more.
    void ReleaseUnused();
    // Forgets the kept object, so that loading it again makes a new one.
    void Release(const void* object);
    void ReleaseAll();

protected:
    // The stored file `name` stands for among files of the kinds.
    virtual std::optional<std::string> FindEntry(std::string_view name, AssetKinds kinds) const = 0;
    virtual ObjectTemplate FindTemplate(std::string_view name) const = 0;

    // The template the current engine has registered under the name, ignoring case.
    static ObjectTemplate RegisteredTemplate(std::string_view name);

private:
    struct TypeInfo {
        const std::type_info& type;
        AssetKinds kinds;
        std::shared_ptr<void> (*make)(const AssetEntry&);
    };
    template <typename T>
    static const TypeInfo& Info() {
        static const TypeInfo info{typeid(T), AssetType<T>::kinds,
                                   [](const AssetEntry& entry) -> std::shared_ptr<void> {
                                       return AssetType<T>::Make(entry);
                                   }};
        return info;
    }

    std::shared_ptr<void> LoadNamed(std::string_view name, const TypeInfo& info);
    std::shared_ptr<void> LoadStored(const std::string& entry, const TypeInfo& info);

    struct Key {
        std::string entry;
        const std::type_info* type;
        bool operator<(const Key& other) const {
            if (entry != other.entry) return entry < other.entry;
            return type->before(*other.type);
        }
    };
    std::map<Key, std::shared_ptr<void>> kept_;
};

} // namespace engine
