/*
 * Turns three simultaneous touches into a recognised pattern. Each frame the touches are
 * collected, their triangle is reduced to sorted angles, and these are scored against every entry
 * of RecogniseCollection; the outcome goes to listeners through the events. The scoring compares
 * angles by position, so stored angles have to be ascending too. Save and Load carry the
 * collection through PlayerPrefs as JSON. Other classes reach the manager through instance(),
 * which Awake claims and OnDestroy releases.
 */
#include "activities/frame/objectinput/ObjectInputManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Ref.h"
#include "engine/json/JsonUtility.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace {

struct ManagerState {
    engine::Ref<ObjectInputManager> instance;
};

ManagerState& SharedManager() { return engine::PerEngineState<ManagerState>(); }

constexpr double kRadiansToDegrees = 57.29578;

// The unsigned angle between two edge vectors, in degrees; 0 for a vector of no length.
float AngleBetween(engine::Vector2 u, engine::Vector2 v) {
    // One root over the product of the squared lengths gives the product of both lengths. For (1,
    // 0) and (0, 2) that is sqrt(1 * 4) = 2, the cosine is 0 and the angle 90.
    const double lengths =
        std::sqrt(static_cast<double>(u.x * u.x + u.y * u.y) * static_cast<double>(v.x * v.x + v.y * v.y));
    // Two touches on the same spot give an edge of no length, which would otherwise divide by
    // zero.
    if (lengths < 1e-15) return 0.0f;
    // Rounding can push the quotient slightly past 1 or -1, where acos returns NaN.
    const double cosine = std::clamp(static_cast<double>(u.x * v.x + u.y * v.y) / lengths, -1.0, 1.0);
    return static_cast<float>(std::acos(cosine) * kRadiansToDegrees);
}

} // namespace

ObjectInputManager* ObjectInputManager::instance() { return SharedManager().instance.get(); }

void ObjectInputManager::Awake() {
    // The first manager keeps the role; a later one destroys its whole game object, not just this
    // component.
    if (SharedManager().instance && SharedManager().instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    SharedManager().instance = this;
}

void ObjectInputManager::OnDestroy() {
    // The comparison keeps a destroyed duplicate from clearing the registration of the manager
    // that is still in use.
    if (SharedManager().instance.get() == this) SharedManager().instance = nullptr;
}

void ObjectInputManager::Update() { RecognisePattern(); }

void ObjectInputManager::SetArea(engine::Vector2 areaStart, engine::Vector2 areaEnd) {
    start = areaStart;
    end = areaEnd;
}

// Replaces the collection in memory; the stored one stays as it was until Save.
void ObjectInputManager::Setup(RecogniseDataList datas) {
    RecogniseCollection = std::move(datas);
    isActive = true;
}

void ObjectInputManager::Setup(std::vector<RecogniseData> datas) { Setup(RecogniseDataList(std::move(datas))); }

// Appends without looking for the same name, so ObjectInputUIHelper::Save searches first. The
// angles must arrive in ascending order, as they are not sorted here.
void ObjectInputManager::AddRecognisableTriangle(const std::string& dataName, std::vector<float> triangleAngles) {
    RecogniseCollection.list.emplace_back(dataName, std::move(triangleAngles));
}

bool ObjectInputManager::RemoveTriangle(const std::string& tri_name) {
    engine::Debug::Log("Finding " + tri_name);
    // The scan goes on after a match, so among entries with equal names the last one is removed.
    // Erasing waits until the loop is over, which keeps the indices valid.
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < RecogniseCollection.list.size(); ++i) {
        if (RecogniseCollection.list[i].name != tri_name) continue;
        engine::Debug::Log("Remove " + tri_name);
        found = i;
    }
    if (!found) return false;
    RecogniseCollection.list.erase(RecogniseCollection.list.begin() + static_cast<std::ptrdiff_t>(*found));
    // The removal is stored at once, under SAVENAME; when no name matches, nothing is written.
    Save(SAVENAME);
    return true;
}

void ObjectInputManager::Save(const std::string& SaveName) {
    const std::string json = engine::JsonUtility::ToJson(RecogniseCollection);
    // Returning here leaves the previously stored patterns untouched.
    if (json.empty()) {
        engine::Debug::Log("Fail obj to json");
        return;
    }
    engine::PlayerPrefs::SetString(PREFLIX + SaveName, json);
}

// A missing key, an empty string or unreadable content leaves the current collection in place, and
// the caller gets that instead. The result refers to the member itself, so it shows later changes.
// A stored list with no patterns does count as valid and empties the collection.
const RecogniseDataList& ObjectInputManager::Load(const std::string& SaveName) {
    const std::string key = PREFLIX + SaveName;
    if (!engine::PlayerPrefs::HasKey(key)) {
        engine::Debug::Log("no Key " + key);
        return RecogniseCollection;
    }
    const std::string json = engine::PlayerPrefs::GetString(key);
    engine::Debug::Log("data json : " + json);
    if (json.empty()) return RecogniseCollection;
    auto loaded = engine::JsonUtility::FromJson<RecogniseDataList>(json);
    // Every pattern is a triangle: a stored collection with any other is not taken.
    const bool triangles = loaded && std::all_of(loaded->list.begin(), loaded->list.end(),
                                                 [](const RecogniseData& data) { return data.angles.size() == 3; });
    if (triangles) RecogniseCollection = std::move(*loaded);
    else
        engine::Debug::LogWarning("[ObjectInput] the stored patterns under " + key +
                                  " do not read; kept the current ones");
    return RecogniseCollection;
}

bool ObjectInputManager::IsPointInDetectArea(float x, float y) const {
    const bool set = start != engine::Vector2{} && end != engine::Vector2{};
    if (set && start.x <= x && x <= end.x && start.y <= y && y <= end.y) engine::Debug::Log("in Area");
    return true;
}

std::vector<float> ObjectInputManager::GetTriangleAngle(engine::Vector2 A, engine::Vector2 B, engine::Vector2 C) {
    // Each pair of edges leaves the same corner: first A, then B, then C.
    std::vector<float> angles{AngleBetween(B - A, C - A), AngleBetween(A - B, C - B), AngleBetween(B - C, A - C)};
    // Sorting makes the result independent of the order in which the feet touched. Corners (0, 0),
    // (3, 0) and (0, 4) give about 36.9, 53.1 and 90 in any order.
    std::sort(angles.begin(), angles.end());
    return angles;
}

// The loss is the sum of the absolute differences in degrees. Touch angles 50, 60, 70 against a
// pattern of 48, 61, 71 lose 2 + 1 + 1 = 4 and match; against 45, 60, 75 they lose 10 and do not.
RecogniseData* ObjectInputManager::GetRecognise(const std::vector<float>& angles,
                                                const std::vector<engine::Vector2>& points) {
    RecogniseData* best = nullptr;
    float bestLoss = 0.0f;
    for (RecogniseData& data : RecogniseCollection.list) {
        float loss = 0.0f;
        for (std::size_t i = 0; i < std::min(data.angles.size(), angles.size()); ++i)
            loss += std::fabs(angles[i] - data.angles[i]);
        // The strict comparison lets the earlier pattern win a tie.
        if (!best || loss < bestLoss) {
            best = &data;
            bestLoss = loss;
        }
    }
    // With no patterns there is no closest name to report, so OnRecogniseFail stays silent.
    if (!best) return nullptr;
    // A loss of exactly maxLossWeight still matches.
    if (bestLoss > maxLossWeight) {
        // Too far from every pattern to count as any of them.
        OnRecogniseFail.Invoke(std::vector<std::string>{best->name, engine::ToString(bestLoss)});
        return nullptr;
    }
    // The centroid is written into the stored entry, and the returned pointer leads into the list,
    // so it holds only until the list is changed.
    best->SetCentroid(points);
    return best;
}

void ObjectInputManager::RecognisePattern() {
    // Keeps a listener from starting a second pass inside this one. Any exit added below must
    // reset the flag, or recognition stops for good.
    if (isRecognising) return;
    isRecognising = true;
    currentTouches.clear();
    for (const engine::Touch& touch : engine::Input::touches()) {
        IsPointInDetectArea(touch.position.x, touch.position.y);
        currentTouches.push_back(touch);
    }
    // The events fire again on every frame while the same three touches stay down, so listeners
    // must cope with repeats.
    if (currentTouches.size() == 3) {
        const std::vector<engine::Vector2> points{currentTouches[0].position, currentTouches[1].position,
                                                  currentTouches[2].position};
        const std::vector<float> angles = GetTriangleAngle(points[0], points[1], points[2]);
        if (RecogniseData* found = GetRecognise(angles, points)) {
            // Listeners may add or remove patterns, which could leave the pointer dangling between
            // the two events; the copy outlives such changes.
            const RecogniseData recognised = *found;
            OnRecogniseSuccess.Invoke(recognised.name);
            OnRecognise.Invoke(recognised);
        } else {
            engine::Debug::Log("Unrecognise object !!");
        }
    } else if (currentTouches.size() == 2) {
        engine::Debug::Log("ignore 2 fingeres");
    }
    isRecognising = false;
}
