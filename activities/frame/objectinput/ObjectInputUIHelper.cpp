/*
 * Connects the editor's controls to ObjectInputManager, which owns the patterns. Start subscribes
 * to recognised objects and binds the buttons. Load fetches the stored collection and builds one
 * row per pattern; a row calls back into ToggleEditPanel or Delete with its own copy. Save checks
 * the form, then updates or adds the pattern in the manager and has it stored. Controls and
 * manager are checked before use, so a missing one makes its action do nothing.
 */
#include "activities/frame/objectinput/ObjectInputUIHelper.h"

#include "activities/frame/objectinput/ObjectInputCell.h"
#include "activities/frame/objectinput/ObjectInputManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// The whole text as a number; none for anything else.
std::optional<float> ReadNumber(const std::string& text) {
    float value = 0.0f;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // Parsing stops at the first character that does not fit, so "12.5" passes while "12.5a" ends
    // early and is refused. Words such as "inf" and "nan" do parse, which is why the value must
    // also be finite.
    if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

void Bind(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (button) button->onClick().AddListener(std::move(action));
}

} // namespace

void ObjectInputUIHelper::Start() {
    // Without a manager the buttons are still bound, since their actions look it up again on each
    // press.
    if (ObjectInputManager* manager = ObjectInputManager::instance()) {
        // A weak match is not shown: only recognised objects are.
        manager->OnRecognise.Add(this, [this](RecogniseData data) { Instance_OnRecognise(data); });
        SAVENAME = ObjectInputManager::SAVENAME;
    }
    SyncBTNs();
    // isShowMessage is false by default, so this first toggle turns the messages on and sets the
    // matching caption.
    ToggleShowMessage();
}

// Call it once: listeners add up, and with two of them a toggle button would undo itself on every
// tap.
void ObjectInputUIHelper::SyncBTNs() {
    Bind(OpenPanel, [this] { ToglleOpen(); });
    Bind(CloseBTN, [this] { ToglleOpen(); });
    Bind(AddBTN, [this] { Add(); });
    Bind(activeBTN, [this] { SetActive(); });
    Bind(loadBTN, [this] { Load(); });
    Bind(showMessageBTN, [this] { ToggleShowMessage(); });
    Bind(cancelEditor, [this] { CloseEditor(); });
    Bind(saveBTN, [this] { Save(); });
}

void ObjectInputUIHelper::ToglleOpen() {
    if (!trianglePanel) return;
    const bool open = !trianglePanel->activeSelf();
    trianglePanel->SetActive(open);
    // The open button is hidden while the panel is open and returns when it closes.
    if (OpenPanel) OpenPanel->gameObject()->SetActive(!open);
    // Closing the panel switches object input on, even if activeBTN had switched it off.
    if (!open)
        if (ObjectInputManager* manager = ObjectInputManager::instance()) manager->SetActive(true);
}

void ObjectInputUIHelper::SetActive() {
    ObjectInputManager* manager = ObjectInputManager::instance();
    if (!manager) return;
    manager->SetActive(!manager->GetActive());
    if (activeBTNText) activeBTNText->text(manager->GetActive() ? "O active" : "X deactive");
}

void ObjectInputUIHelper::ToggleShowMessage() {
    isShowMessage = !isShowMessage;
    if (showMessageText) showMessageText->text(isShowMessage ? "Show Message" : "hide Message");
}

void ObjectInputUIHelper::Instance_OnRecognise(const RecogniseData& data) {
    if (!isShowMessage || !message) return;
    std::string text = data.name + "[";
    // The comma precedes every angle but the first, giving the form name[a,b,c].
    for (std::size_t i = 0; i < data.angles.size(); ++i) text += (i ? "," : "") + engine::ToString(data.angles[i]);
    message->text(text + "]");
}

void ObjectInputUIHelper::Load() {
    engine::Debug::Log("Loading");
    ObjectInputManager* manager = ObjectInputManager::instance();
    if (!manager) return;
    // If nothing usable is stored, this is the collection already in memory, and the rows show
    // that.
    const RecogniseDataList& collection = manager->Load(SAVENAME);
    engine::Debug::Log("data list " + std::to_string(collection.list.size()));
    DisplayCell(collection);
}

void ObjectInputUIHelper::ClearCell() {
    if (!cellContainer) return;
    // Going from the last child to the first keeps the remaining indices right even if a child
    // leaves the container at once.
    for (int i = cellContainer->childCount() - 1; i >= 0; --i)
        engine::Object::Destroy(cellContainer->GetChild(i)->gameObject());
}

void ObjectInputUIHelper::DisplayCell(const RecogniseDataList& collection) {
    ClearCell();
    if (!cellObject || !cellContainer) return;
    for (const RecogniseData& data : collection.list) {
        engine::GameObject* row = engine::Object::Instantiate(cellObject, cellContainer.get());
        row->transform()->localScale(engine::Vector3::one());
        if (auto* cell = row->GetComponent<ObjectInputCell>()) {
            // The cell ignores its buttons until it has this reference.
            cell->objectInputUIHelper = this;
            cell->Set(data);
        }
    }
}

void ObjectInputUIHelper::Add() { ToggleEditPanel(std::nullopt); }

// The fields keep their text, which does no harm because ToggleEditPanel refills them at the next
// opening.
void ObjectInputUIHelper::CloseEditor() {
    if (formPanel) formPanel->SetActive(false);
}

// Opens a closed form and closes an open one, rewriting the fields either way. Without data they
// are emptied, which is why both Add and the end of Save pass none.
void ObjectInputUIHelper::ToggleEditPanel(const std::optional<RecogniseData>& data) {
    if (formPanel) formPanel->SetActive(!formPanel->activeSelf());
    if (nameInput) nameInput->text(data ? data->name : "");
    for (std::size_t i = 0; i < angleInputFields.size(); ++i)
        if (angleInputFields[i])
            angleInputFields[i]->text(data && i < data->angles.size() ? engine::ToString(data->angles[i]) : "");
}

// Nothing is changed until every check has passed, so a refused form stays open with its text. An
// empty field ends the attempt silently; an unreadable or unsuitable angle is logged.
void ObjectInputUIHelper::Save() {
    if (!nameInput || nameInput->text().empty()) return;
    std::array<float, 3> angles{};
    for (std::size_t i = 0; i < angles.size(); ++i) {
        if (!angleInputFields[i] || angleInputFields[i]->text().empty()) return;
        const std::optional<float> value = ReadNumber(angleInputFields[i]->text());
        if (!value) {
            engine::Debug::Log("invalid angle");
            return;
        }
        angles[i] = *value;
    }
    const std::string name = nameInput->text();
    engine::Debug::Log(">>>" + name + ": " + engine::ToString(angles[0]) + "," + engine::ToString(angles[1]) + "," +
                       engine::ToString(angles[2]));
    // Zero is accepted as an angle; only negative values are refused.
    const bool positive = std::all_of(angles.begin(), angles.end(), [](float angle) { return angle >= 0.0f; });
    // The sum is rounded to the nearest whole degree, halves to the even one.
    const double sum = static_cast<double>(angles[0]) + angles[1] + angles[2];
    // Sums from 179.5 to 180.5 pass, as both ends round to the even 180. Thus 59.8 + 60.3 + 60.3 =
    // 180.4 is accepted, while three times 60.3 = 180.9 rounds to 181 and is refused.
    if (!positive || std::nearbyint(sum) != 180.0) {
        engine::Debug::Log("invalid angle");
        return;
    }
    engine::Debug::Log("adding");
    // Recognition compares ascending angles position by position, so 90, 30, 60 typed in the form
    // must be stored as 30, 60, 90.
    std::vector<float> sorted(angles.begin(), angles.end());
    std::sort(sorted.begin(), sorted.end());
    ObjectInputManager* manager = ObjectInputManager::instance();
    if (!manager) return;
    auto& list = manager->RecogniseCollection.list;
    // The name identifies the pattern: a known one gets its angles replaced in place, and a
    // changed name adds a new entry.
    const auto known =
        std::find_if(list.begin(), list.end(), [&](const RecogniseData& data) { return data.name == name; });
    if (known != list.end()) known->SetAnagles(sorted);
    else manager->AddRecognisableTriangle(name, sorted);
    manager->Save(SAVENAME);
    ToggleEditPanel(std::nullopt);
}

// The match is by name, not by row or angles, and RemoveTriangle also stores the shortened
// collection.
void ObjectInputUIHelper::Delete(const RecogniseData& data) {
    if (ObjectInputManager* manager = ObjectInputManager::instance()) manager->RemoveTriangle(data.name);
}
