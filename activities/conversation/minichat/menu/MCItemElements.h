#pragma once
#include "learning/UnitInfo.h"

#include "foundation/ui/PooledElement.h"

#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class RawImage;
class Text;
} // namespace engine

namespace MiniChat {

class MCActivityItem;

// An activity of the side panel's activity list: the activity button on the
// same object shows it.
class MCActivityItemElement : public Assets::Scripts::PooledScrollList::PooledElement<ActivityInfo> {
public:
    // The activity button of the element's object, taken on first use.
    MCActivityItem* Item() const;

    ActivityInfo Data() const override;
    void Data(const ActivityInfo& value) override;

private:
    mutable engine::Ref<MCActivityItem> _item;
};

// A lesson of the side panel's lesson list: its name over its picture; a tap
// tells its list, which opens its activities.
class MCLessonItemElement : public Assets::Scripts::PooledScrollList::PooledElement<LessonInfo> {
public:
    // Set on the element's template.
    engine::Ref<engine::RawImage> img;
    engine::Ref<engine::Text> text;
    // Set by its list: what a tap on the lesson reports.
    std::function<void(const LessonInfo*)> selected;

    LessonInfo Data() const override { return _data; }
    void Data(const LessonInfo& value) override {
        _data = value;
        Setup(_data);
    }

    // The name at once; the picture, transparent until it has loaded.
    void Setup(const LessonInfo& value);

protected:
    void Start() override;

private:
    LessonInfo _data;
};

} // namespace MiniChat
