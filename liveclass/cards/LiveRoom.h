#pragma once
#include "seams/liveclass/LiveClassRecords.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace LiveClass {

// A simple class card with a stage display: preparing before the start (with the minutes left in
// the last hour), opening for the first five minutes after it, when the class can be joined, and
// teaching after them; it leaves the lobby once the class has run for its duration.
class LiveRoom : public engine::MonoBehaviour {
public:
    enum class Stage { none = -1, preparing = 0, opening = 1, teaching = 2 };
    static constexpr double WAITJOINMINUTE = 5;
    static constexpr std::int32_t kRefreshEveryFrames = 10;

    engine::Ref<engine::Image> teacherImage;
    engine::Ref<engine::Image> liveIcon;
    std::vector<std::shared_ptr<engine::Sprite>> icons; // by stage
    engine::Ref<engine::Image> ribbonImg;
    engine::Ref<engine::Text> classTitle, classTeacherName, classTime, classDuration, classLevel;
    engine::Ref<engine::Button> m_Button;
    engine::Ref<engine::Text> joinText;
    engine::DateTime startTime; // local time
    Stage stage = Stage::none;

    const std::optional<ClassRoom>& dataClassRoom() const { return dataClassRoom_; }
    void dataClassRoom(std::optional<ClassRoom> value) { dataClassRoom_ = std::move(value); }

    void Init(const ClassRoom& tempClassRoom);
    void RefreshUI();
    void ChangeStage(Stage value);
    std::shared_ptr<engine::Sprite> GetIcon(Stage value) const;
    void UnlockRoom(bool isUnlock);

protected:
    void Start() override;
    void Update() override;

private:
    std::optional<ClassRoom> dataClassRoom_;
};

} // namespace LiveClass
