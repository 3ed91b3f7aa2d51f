/*
 * Makes the engine's objects out of stored files. AssetSource calls the Make of the requested type
 * when it has no kept object for that file and type; Make fetches the bytes, or for fonts a file,
 * through the entry's source and decodes them. A null result is not kept by the source, so a later
 * request tries again.
 */
#include "engine/bundles/AssetType.h"

#include "engine/bundles/AssetSource.h"
#include "engine/bundles/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/AudioDecoder.h"

namespace engine {
namespace {

std::optional<std::string> ReadText(const AssetEntry& entry) {
    auto bytes = entry.Bytes();
    if (!bytes) return std::nullopt;
    // The bytes go through a temporary TextAsset so that JSON and controllers are read as the same
    // text a TextAsset load would give.
    return TextAsset(entry.name, std::move(*bytes)).text();
}

} // namespace

std::optional<std::vector<std::uint8_t>> AssetEntry::Bytes() const {
    auto bytes = source.ReadEntry(path);
    // Logged here, so callers just return null when the bytes are missing.
    if (!bytes) LogFailure("an asset", "its data cannot be read");
    return bytes;
}

void AssetEntry::LogFailure(const char* what, const std::string& why) const {
    Debug::LogError(source.Describe() + ": cannot load '" + path + "' as " + what + ": " + why);
}

std::optional<JsonValue> AssetData::Read(const AssetEntry& entry) {
    auto text = ReadText(entry);
    if (!text) return std::nullopt;
    auto parsed = JsonUtility::Parse(*text);
    if (!parsed) {
        // Only a parse failure is logged at this point; an unreadable entry was already reported
        // by Bytes().
        entry.LogFailure("a data asset", parsed.error());
        return std::nullopt;
    }
    return std::move(*parsed);
}

std::shared_ptr<JsonValue> AssetType<JsonValue>::Make(const AssetEntry& entry) {
    auto value = AssetData::Read(entry);
    return value ? std::make_shared<JsonValue>(std::move(*value)) : nullptr;
}

std::shared_ptr<Texture2D> AssetType<Texture2D>::Make(const AssetEntry& entry) {
    auto bytes = entry.Bytes();
    if (!bytes) return nullptr;
    auto texture = std::make_shared<Texture2D>(2, 2);
    if (!texture->LoadImage(*bytes)) {
        entry.LogFailure("a Texture2D", "not a PNG or JPEG picture");
        return nullptr;
    }
    texture->name(entry.name);
    return texture;
}

std::shared_ptr<Sprite> AssetType<Sprite>::Make(const AssetEntry& entry) {
    // Goes back through the source instead of decoding again, so the texture is kept under its own
    // type and shared. This nested load runs before the source stores the sprite. A failure has
    // been logged by the texture's Make.
    auto texture = entry.source.LoadEntry<Texture2D>(entry.path);
    if (!texture) return nullptr;
    // Covers the full picture in pixels: a 256 by 128 texture gives the rectangle 0, 0, 256, 128.
    Rect whole(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    auto sprite = Sprite::Create(texture, whole, Vector2(0.5f, 0.5f));
    if (sprite) sprite->name(entry.name);
    return sprite;
}

std::shared_ptr<AudioClip> AssetType<AudioClip>::Make(const AssetEntry& entry) {
    auto bytes = entry.Bytes();
    if (!bytes) return nullptr;
    // The decoder logs why it fails.
    return AudioDecoder::Decode(*bytes, AudioDecoder::TypeFromExtension(entry.path), entry.name);
}

std::shared_ptr<Font> AssetType<Font>::Make(const AssetEntry& entry) {
    // The font is given a path rather than bytes, so the file has to exist by the time the Font is
    // constructed.
    auto file = entry.source.EntryFile(entry.path);
    if (!file) {
        entry.LogFailure("a Font", "its file cannot be written");
        return nullptr;
    }
    return std::make_shared<Font>(file->string(), entry.name);
}

std::shared_ptr<TextAsset> AssetType<TextAsset>::Make(const AssetEntry& entry) {
    auto bytes = entry.Bytes();
    return bytes ? std::make_shared<TextAsset>(entry.name, std::move(*bytes)) : nullptr;
}

std::shared_ptr<AnimatorController> AssetType<AnimatorController>::Make(const AssetEntry& entry) {
    auto text = ReadText(entry);
    if (!text) return nullptr;
    std::string error;
    auto controller = AnimatorController::FromJson(*text, &error);
    if (!controller) {
        entry.LogFailure("an AnimatorController", error);
        return nullptr;
    }
    // A name written in the JSON wins over the file name.
    if (controller->name.empty()) controller->name = entry.name;
    return std::make_shared<AnimatorController>(std::move(*controller));
}

} // namespace engine
