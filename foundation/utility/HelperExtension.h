#pragma once
#include "engine/json/JsonUtility.h"
#include "engine/json/JsonValue.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine {
class AudioClip;
class Camera;
class Collider;
class RectTransform;
class Transform;
} // namespace engine

// The app's shared small functions: list guards, record conversion through
// JSON, one-shot callback tokens, word differences, time stamps and position
// conversions. Apart from the token list nothing here keeps state.
namespace HelperExtension {

// One word that differs between two texts: its index and the word of each side
// (empty where that side has no word there).
using DiffEntry = std::tuple<int32_t, std::string, std::string>;
// Pieces of a difference: element 0 the operation (-1 removed, 0 kept, 1 added), element 1 the text.
using DiffList = std::vector<std::vector<engine::JsonValue>>;

// True for a present list with at least one element. Any other kind of
// sequence counts as no list at all.
template <typename T>
bool Safe(const std::vector<T>* sequence) {
    return sequence && !sequence->empty();
}
template <typename Sequence>
bool Safe(const Sequence*) {
    return false;
}
// True when index addresses an element of a present, non-empty list.
template <typename T>
bool Safe(const std::vector<T>* sequence, int32_t index) {
    return sequence && index >= 0 && !sequence->empty() && static_cast<size_t>(index) < sequence->size();
}
template <typename Sequence>
bool Safe(const Sequence*, int32_t) {
    return false;
}

// Converts a record into another type by writing it as JSON and reading that
// text back. A reader error reaches the caller and leaves output unchanged.
template <typename Target, typename Source>
bool TryData(const Source& source, Target& output) {
    auto result = engine::JsonUtility::FromJson<Target>(engine::JsonUtility::ToJson(source));
    if (!result) throw std::invalid_argument("TryData: " + result.error());
    output = std::move(*result);
    return true;
}

// Rebuilds, at once, every layout group on the rectangle's object and its
// active descendants, parents before children.
void RefreshLayoutGroup(engine::RectTransform* rect);
// The transform itself or its first active descendant (depth first) whose
// object name equals name ignoring case; nullptr when there is none.
engine::Transform* FindChild(engine::Transform* transform, std::string_view name);
// A non-streamed copy of every sample of the clip under a new name.
std::shared_ptr<engine::AudioClip> CloneAudioClip(const std::shared_ptr<engine::AudioClip>& clip, std::string newName);

// The tokens still outstanding; duplicates are possible.
std::vector<int32_t>& runningFunctionIds();
// A new random token in [0, 2147483647), added to the outstanding ones.
int32_t RandFunctionId();
// Consumes the token: true when it was outstanding.
bool RandFunctinActivate(int32_t id);
// Makes every outstanding token give up.
void ClearAllRandActivate();

// Renames the key to "removeKey" wherever its value is an empty text or null,
// so that a JSON reader no longer fills the field from it. A key found at the
// very start of the text raises std::out_of_range.
std::string RemoveNullOrEmptyNode(const std::string& source, std::string_view key);
// Word-by-word difference of two texts split at every space.
std::vector<DiffEntry> DiffWord(std::string_view first, std::string_view second);
// The rich text of a difference: removed pieces red, added ones green.
std::string BuildDiffText(const DiffList* list);

// Half the difference between the UTF-8 byte count and the UTF-16 code unit count.
int32_t Utf8Length(std::string_view text);
// The first `length` UTF-16 code units, one fewer where that would cut a surrogate pair.
std::string Utf8Substring(std::string_view text, int32_t length);

// The world position relative to the centre of the parent rectangle, through
// the camera's viewport.
engine::Vector2 WorldToAnchorPosition(engine::Vector3 position, const engine::Camera* camera,
                                      const engine::RectTransform* parent);
// One of `amount` evenly spaced values from 0 to 1, picked at random.
float RandBlendTreeValue(int32_t amount);

// Milliseconds since 1970-01-01 00:00 UTC.
int64_t CurrentTimestamp();
// Midnight of the Sunday that begins the current local week.
engine::DateTime WeekDate();
// Whole seconds since the stamp (milliseconds since 1970).
int32_t CurrentSecondPassed(int64_t timestamp);
// "2024-03-05 14:07:09Z", the date-time as it is (not converted to UTC).
std::string ToUString(const engine::DateTime& time);
// Reads exactly the form ToUString writes; other text raises engine's format error.
engine::DateTime ParseU(std::string_view text);

// Where the camera's ray through the pointer meets the plane at that z; zero
// when it runs parallel to it or the plane lies behind the camera.
engine::Vector3 MouseToPlanePosition(const engine::Camera* camera, float z);
// Whether the position lies within the collider's world bounds, faces included.
bool Intersect(const engine::Collider* collider, engine::Vector3 position);

} // namespace HelperExtension
