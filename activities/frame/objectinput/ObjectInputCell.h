#pragma once
#include "activities/frame/objectinput/RecogniseData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <array>

namespace engine {
class Button;
class Text;
} // namespace engine

class ObjectInputUIHelper;

// One row of the pattern editor: the name and the three angles, with buttons
// that delete the pattern and open it in the form.
class ObjectInputCell : public engine::MonoBehaviour {
public:
    RecogniseData data;
    engine::Ref<ObjectInputUIHelper> objectInputUIHelper;
    std::array<engine::Ref<engine::Text>, 3> angleDisplays;
    engine::Ref<engine::Text> triangleName;
    engine::Ref<engine::Button> deleteBTN;
    engine::Ref<engine::Button> editBTN;

    void Set(RecogniseData value);
    void SetCell();

protected:
    void Start() override;

private:
    void Delete();
    void Edit();
};
