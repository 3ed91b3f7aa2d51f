#pragma once
#include "activities/frame/objectinput/RecogniseData.h"

#include "engine/app/Input.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

#include <optional>
#include <string>
#include <vector>

// Recognises an object with three conductive feet put on the screen: every
// frame with exactly three touches, the angles of their triangle are
// compared with the saved patterns and the closest pattern is reported by
// name, unless even it is further than maxLossWeight.
class ObjectInputManager : public engine::MonoBehaviour {
public:
    static constexpr const char* PREFLIX = "ObjectInputData_";
    static constexpr float maxLossWeight = 5.0f;
    static constexpr const char* SAVENAME = "JOBTEST";

    static ObjectInputManager* instance();

    std::vector<engine::Touch> currentTouches;
    RecogniseDataList RecogniseCollection;
    engine::Event<std::string> OnRecogniseSuccess;
    engine::Event<RecogniseData> OnRecognise;
    // [name, loss] of the closest pattern when it is too far to count.
    engine::Event<std::vector<std::string>> OnRecogniseFail;
    engine::Vector2 start{};
    engine::Vector2 end{};
    bool isRecognising = false;
    bool isActive = false;

    bool GetActive() const { return isActive; }
    void SetActive(bool value) { isActive = value; }
    const RecogniseDataList& GetList() const { return RecogniseCollection; }
    void SetArea(engine::Vector2 areaStart, engine::Vector2 areaEnd);
    void Setup(RecogniseDataList datas);
    void Setup(std::vector<RecogniseData> datas);
    void AddRecognisableTriangle(const std::string& dataName, std::vector<float> triangleAngles);
    bool RemoveTriangle(const std::string& tri_name);
    void Save(const std::string& SaveName);
    const RecogniseDataList& Load(const std::string& SaveName);
    bool IsPointInDetectArea(float x, float y) const;

    // The interior angles at A, B and C, ascending.
    static std::vector<float> GetTriangleAngle(engine::Vector2 A, engine::Vector2 B, engine::Vector2 C);
    // The closest pattern within maxLossWeight, its centroid set from the
    // points; none without patterns or when the closest is too far.
    RecogniseData* GetRecognise(const std::vector<float>& angles, const std::vector<engine::Vector2>& points);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RecognisePattern();
};
