#pragma once
#include "activities/frame/objectinput/RecogniseData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <array>
#include <optional>
#include <string>

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
class Transform;
} // namespace engine

// The editor of the object patterns: a list of the saved patterns, a form
// to add or edit one, and buttons that save, load, switch object input on
// and off and show the last recognised object.
class ObjectInputUIHelper : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> trianglePanel;
    engine::Ref<engine::GameObject> formPanel;
    engine::ObjectTemplate cellObject;
    engine::Ref<engine::Transform> cellContainer;
    engine::Ref<engine::Button> OpenPanel, AddBTN, CloseBTN, activeBTN, saveBTN, loadBTN, showMessageBTN, cancelEditor;
    engine::Ref<engine::Text> activeBTNText, showMessageText, message;
    std::array<engine::Ref<engine::InputField>, 3> angleInputFields;
    engine::Ref<engine::InputField> nameInput;
    bool isShowMessage = false;
    std::string SAVENAME = "JOBTEST";

    void ToglleOpen();
    void SetActive();
    void ToggleShowMessage();
    void Load();
    void DisplayCell(const RecogniseDataList& collection);
    void Add();
    void CloseEditor();
    void ToggleEditPanel(const std::optional<RecogniseData>& data);
    void Save();
    void Delete(const RecogniseData& data);

protected:
    void Start() override;

private:
    void SyncBTNs();
    void ClearCell();
    void Instance_OnRecognise(const RecogniseData& data);
};
