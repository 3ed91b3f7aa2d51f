#include "foundation/utility/HelperExtension.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Transform.h"
#include "engine/math/Plane.h"
#include "engine/math/Random.h"
#include "engine/media/AudioClip.h"
#include "engine/physics3d/Collider.h"
#include "engine/text/Clock.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf16.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace HelperExtension {

namespace {

template <typename T>
T* Required(T* value, const char* function) {
    if (!value) throw std::invalid_argument(std::string(function) + ": argument is null");
    return value;
}

std::vector<std::string_view> SplitAtSpaces(std::string_view text) {
    std::vector<std::string_view> words;
    size_t start = 0;
    for (size_t pos; (pos = text.find(' ', start)) != std::string_view::npos; start = pos + 1)
        words.push_back(text.substr(start, pos - start));
    words.push_back(text.substr(start));
    return words;
}

engine::Transform* FindChildIn(engine::Transform* transform, const std::string& lowered) {
    if (engine::ToLowerInvariant(transform->gameObject()->name()) == lowered) return transform;
    for (int32_t i = 0; i < transform->childCount(); ++i) {
        engine::Transform* child = transform->GetChild(i);
        if (!child->gameObject()->activeSelf()) continue;
        if (engine::Transform* found = FindChildIn(child, lowered)) return found;
    }
    return nullptr;
}

} // namespace

void RefreshLayoutGroup(engine::RectTransform* rect) {
    Required(rect, "RefreshLayoutGroup");
    for (engine::LayoutGroup* group : rect->gameObject()->GetComponentsInChildren<engine::LayoutGroup>(false))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(static_cast<engine::RectTransform*>(group->transform()));
}

engine::Transform* FindChild(engine::Transform* transform, std::string_view name) {
    return FindChildIn(Required(transform, "FindChild"), engine::ToLowerInvariant(name));
}

std::shared_ptr<engine::AudioClip> CloneAudioClip(const std::shared_ptr<engine::AudioClip>& clip, std::string newName) {
    Required(clip.get(), "CloneAudioClip");
    auto copy = engine::AudioClip::Create(std::move(newName), clip->samples(), clip->channels(), clip->frequency(), false);
    std::vector<float> data(static_cast<size_t>(clip->samples()) * static_cast<size_t>(clip->channels()));
    clip->GetData(data, 0);
    copy->SetData(data, 0);
    return copy;
}

// The ids of the calls still running in this engine.
struct RunningCalls {
    std::vector<int32_t> ids;
};
std::vector<int32_t>& runningFunctionIds() { return engine::PerEngineState<RunningCalls>().ids; }

int32_t RandFunctionId() {
    const int32_t id = engine::Random::Range(0, 2147483647);
    runningFunctionIds().push_back(id);
    return id;
}

bool RandFunctinActivate(int32_t id) {
    auto& ids = runningFunctionIds();
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it == ids.end()) return false;
    ids.erase(it);
    return true;
}

void ClearAllRandActivate() { runningFunctionIds().clear(); }

std::string RemoveNullOrEmptyNode(const std::string& source, std::string_view key) {
    if (source.empty()) return source;
    std::string result;
    std::string rest = source;
    for (size_t i; (i = rest.find(key)) != std::string::npos;) {
        if (i == 0) throw std::out_of_range("RemoveNullOrEmptyNode: the key has no character before it");
        const std::string before = rest.substr(0, i - 1);
        const std::string_view tail = std::string_view(rest).substr(i - 1);
        const size_t comma = tail.find(',');
        if (comma == std::string_view::npos) return source;
        std::string segment(tail.substr(0, comma + 1));
        const size_t segmentLength = segment.size();
        const size_t firstColon = segment.find(':');
        if (firstColon == std::string::npos) return source;
        const size_t secondColon = segment.find(':', firstColon + 1);
        const std::string_view value = std::string_view(segment).substr(
            firstColon + 1, secondColon == std::string::npos ? std::string::npos : secondColon - firstColon - 1);
        if (value.find("\"\"") != std::string_view::npos || value.find("null") != std::string_view::npos)
            segment = engine::Replace(segment, key, "removeKey");
        result += before;
        result += segment;
        rest = rest.substr(i - 1 + segmentLength);
    }
    return result + rest;
}

std::vector<DiffEntry> DiffWord(std::string_view first, std::string_view second) {
    const auto a = SplitAtSpaces(first);
    const auto b = SplitAtSpaces(second);
    std::vector<DiffEntry> out;
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i < a.size() && i < b.size() && a[i] == b[i]) continue;
        out.emplace_back(static_cast<int32_t>(i), i < a.size() ? std::string(a[i]) : std::string(),
                         i < b.size() ? std::string(b[i]) : std::string());
    }
    return out;
}

std::string BuildDiffText(const DiffList* list) {
    std::string out;
    if (!list) return out;
    for (const auto& entry : *list) {
        const auto code = static_cast<int32_t>(std::nearbyint(entry.at(0).get<double>()));
        const std::string text = entry.at(1).get<std::string>();
        if (code == -1) out += "<color=red>" + text + "</color>";
        else if (code == 0) out += text;
        else if (code == 1) out += "<color=green>" + text + "</color>";
    }
    return out;
}

int32_t Utf8Length(std::string_view text) {
    return (static_cast<int32_t>(text.size()) - engine::Utf16Length(text)) / 2;
}

std::string Utf8Substring(std::string_view text, int32_t length) {
    if (length >= engine::Utf16Length(text)) return std::string(text);
    const char16_t next = engine::Utf16At(text, length);
    const bool cutsPair = next >= 0xDC00 && next <= 0xDFFF;
    return engine::Utf16Substring(text, 0, cutsPair ? length - 1 : length);
}

engine::Vector2 WorldToAnchorPosition(engine::Vector3 position, const engine::Camera* camera,
                                      const engine::RectTransform* parent) {
    Required(camera, "WorldToAnchorPosition");
    Required(parent, "WorldToAnchorPosition");
    const engine::Vector3 v = camera->WorldToViewportPoint(position);
    const engine::Vector2 s = parent->sizeDelta();
    return {v.x * s.x - s.x * 0.5f, v.y * s.y - s.y * 0.5f};
}

float RandBlendTreeValue(int32_t amount) {
    if (amount == 1) return 0.0f;
    return (1.0f / static_cast<float>(amount - 1)) * static_cast<float>(engine::Random::Range(0, amount));
}

int64_t CurrentTimestamp() { return engine::Clock::UnixTimeMilliseconds(); }

engine::DateTime WeekDate() {
    const engine::DateTime today = engine::Clock::Today();
    return today.AddDays(-static_cast<double>(static_cast<int>(today.DayOfWeek())));
}

int32_t CurrentSecondPassed(int64_t timestamp) {
    return static_cast<int32_t>(static_cast<float>(CurrentTimestamp() - timestamp) * 0.001f);
}

std::string ToUString(const engine::DateTime& time) { return time.ToString("u"); }

engine::DateTime ParseU(std::string_view text) { return engine::DateTime::ParseExact(text, "u"); }

engine::Vector3 MouseToPlanePosition(const engine::Camera* camera, float z) {
    Required(camera, "MouseToPlanePosition");
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    const engine::Plane plane(engine::Vector3::forward(), engine::Vector3{0.0f, 0.0f, z});
    float enter = 0.0f;
    if (!plane.Raycast(ray, enter)) return engine::Vector3::zero();
    return ray.GetPoint(enter);
}

bool Intersect(const engine::Collider* collider, engine::Vector3 position) {
    return Required(collider, "Intersect")->bounds().Contains(position);
}

} // namespace HelperExtension
