#pragma once
#include "learning/UnitInfo.h"

#include "foundation/ui/PooledElement.h"

#include "engine/core/Ref.h"

namespace engine {
class Graphic;
class RawImage;
class Text;
} // namespace engine

namespace newLearningPath {

// A lesson tile of the mini-chat panel: the lesson's name over its picture;
// a tap opens the lesson's activities.
class MCLessonItemElement : public Assets::Scripts::PooledScrollList::PooledElement<LessonInfo> {
public:
    // Set on the tile's template; bgColor is not used.
    engine::Ref<engine::RawImage> img;
    engine::Ref<engine::Graphic> bgColor;
    engine::Ref<engine::Text> text;

    LessonInfo Data() const override { return _data; }
    void Data(const LessonInfo& value) override {
        _data = value;
        Setup(_data);
    }

    // The name at once; the picture, transparent until it has loaded.
    void Setup(const LessonInfo& lesson);

protected:
    void Start() override;

private:
    LessonInfo _data;
};

} // namespace newLearningPath
