#pragma once
#include "engine/bundles/AssetKind.h"
#include "engine/json/JsonUtility.h"
#include "engine/json/JsonValue.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AnimatorController;
class AssetSource;
class AudioClip;
class Font;
class Sprite;
class TextAsset;
class Texture2D;

// One stored file of an asset source (a bundle, the built-in resources) being made
// into an object.
struct AssetEntry {
    AssetSource& source;
    std::string path; // as the source stores it
    std::string name; // the file name without extension: the loaded object's name

    std::optional<std::vector<std::uint8_t>> Bytes() const;
    // Logs that the entry cannot be made into `what`, and why.
    void LogFailure(const char* what, const std::string& why) const;
};

namespace AssetData {
// The entry's bytes read as JSON; empty (with the failure logged) when unreadable.
std::optional<JsonValue> Read(const AssetEntry& entry);
} // namespace AssetData

// How one type of object is made from a stored file: `kinds` are the files it is
// made from, Make makes it (null, with the failure logged, when it cannot).
//
// Any record with a JSON mapping is a data asset: an ".asset.json" file decoded
// through JsonUtility. A type whose data names other assets (fonts, pictures)
// specializes AssetType and loads them with entry.source.Load<T>(name), so that
// they come from the same bundle.
template <typename T>
struct AssetType {
    static constexpr AssetKinds kinds = KindSet(AssetKind::Data);
    static std::shared_ptr<T> Make(const AssetEntry& entry) {
        auto value = AssetData::Read(entry);
        if (!value) return nullptr;
        auto decoded = JsonUtility::FromJsonValue<T>(*value);
        if (!decoded) {
            entry.LogFailure("a data asset", decoded.error());
            return nullptr;
        }
        return std::make_shared<T>(std::move(*decoded));
    }
};

// The data asset as it is written, for readers that walk it themselves.
template <>
struct AssetType<JsonValue> {
    static constexpr AssetKinds kinds = KindSet(AssetKind::Data);
    static std::shared_ptr<JsonValue> Make(const AssetEntry& entry);
};

template <>
struct AssetType<Texture2D> {
    static constexpr AssetKinds kinds = KindSet(AssetKind::Picture);
    static std::shared_ptr<Texture2D> Make(const AssetEntry& entry);
};

// The whole picture, pivot in its centre, 100 pixels per unit; it shares the
// texture that loading the picture as a Texture2D gives.
template <>
struct AssetType<Sprite> {
    static constexpr AssetKinds kinds = KindSet(AssetKind::Picture);
    static std::shared_ptr<Sprite> Make(const AssetEntry& entry);
};

template <>
struct AssetType<AudioClip> {
    static constexpr AssetKinds kinds = KindSet(AssetKind::Sound);
    static std::shared_ptr<AudioClip> Make(const AssetEntry& entry);
};

// Fonts draw from a file: the source gives one (a bundle extracts the entry).
template <>
struct AssetType<Font> {
    static constexpr AssetKinds kinds = KindSet(AssetKind::Font);
    static std::shared_ptr<Font> Make(const AssetEntry& entry);
};

// Every text file, JSON ones included.
template <>
struct AssetType<TextAsset> {
    static constexpr AssetKinds kinds = KindSet(AssetKind::Text, AssetKind::Controller, AssetKind::Data);
    static std::shared_ptr<TextAsset> Make(const AssetEntry& entry);
};

// An ".controller.json" file in the controller's JSON form; an unnamed controller
// takes the file's name.
template <>
struct AssetType<AnimatorController> {
    static constexpr AssetKinds kinds = KindSet(AssetKind::Controller);
    static std::shared_ptr<AnimatorController> Make(const AssetEntry& entry);
};

} // namespace engine
