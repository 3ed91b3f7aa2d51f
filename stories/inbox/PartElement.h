#pragma once
#include "stories/inbox/KMXML.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
class HorizontalOrVerticalLayoutGroup;
class Transform;
} // namespace engine

namespace KMInbox {

// What a part refuses that its kind does not read (a text element with arguments).
class NotImplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The base of a chat row and of the parts of its bubbles: a layout group on
// the same object lines their children up.
class PartBehaviour : public engine::MonoBehaviour {
public:
    engine::HorizontalOrVerticalLayoutGroup* m_layoutGroup() const;
    virtual void SetAlignment(TextAlignment value) = 0;

    // Stores the new value unless both are null or they are the same; whether it did.
    template <typename T>
    static bool SetClass(engine::Ref<T>& currentValue, T* newValue) {
        if (currentValue.get() == newValue) return false;
        currentValue = newValue;
        return true;
    }
};

// One part of a bubble, made from its element's template and drawn into its
// target graphic.
class PartElement : public PartBehaviour {
public:
    // The part template of a lower-case tag ("" for a tag with none).
    static std::string TemplateOf(const std::string& type);
    // A copy of the part template of the type under parent; null when the type
    // has no template, the template is not registered or holds no part.
    static PartElement* Create(const std::string& type, engine::Transform* parent);

    engine::Graphic* targetGraphic() const { return m_TargetGraphic.get(); }
    void targetGraphic(engine::Graphic* value) { SetClass(m_TargetGraphic, value); }

    void SetAlignment(TextAlignment value) override;
    // The target graphic's size; wider than the inbox's width limit L it is
    // scaled to L, keeping its proportions, and the object's name keeps the
    // size asked for ("_ori[w,h]").
    virtual void SetSize(float width, float height);
    // Shows the element's content with its arguments.
    virtual void SetCommand(const std::vector<std::string>& args, const std::string& value) = 0;

    engine::Ref<engine::Graphic> m_TargetGraphic;

protected:
    // Reads the size, alignment and link of the arguments over the defaults,
    // then aligns and sizes the part; the link.
    std::string ApplyArguments(const std::vector<std::string>& args, float width, float height);
};

} // namespace KMInbox
