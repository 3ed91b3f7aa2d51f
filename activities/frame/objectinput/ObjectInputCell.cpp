/*
 * Shows one pattern in a row and passes button presses on to the helper, handing over the row's
 * own copy of the pattern. Without a helper the presses do nothing, so DisplayCell sets it before
 * filling the row.
 */
#include "activities/frame/objectinput/ObjectInputCell.h"

#include "activities/frame/objectinput/ObjectInputUIHelper.h"

#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void ObjectInputCell::Start() {
    if (deleteBTN) deleteBTN->onClick().AddListener([this] { Delete(); });
    if (editBTN) editBTN->onClick().AddListener([this] { Edit(); });
}

void ObjectInputCell::Delete() {
    if (objectInputUIHelper) objectInputUIHelper->Delete(data);
}

void ObjectInputCell::Edit() {
    if (objectInputUIHelper) objectInputUIHelper->ToggleEditPanel(data);
}

void ObjectInputCell::Set(RecogniseData value) {
    data = std::move(value);
    SetCell();
}

void ObjectInputCell::SetCell() {
    if (triangleName) triangleName->text(data.name);
    // Labels beyond the pattern's last angle are blanked.
    for (std::size_t i = 0; i < angleDisplays.size(); ++i)
        if (angleDisplays[i]) angleDisplays[i]->text(i < data.angles.size() ? engine::ToString(data.angles[i]) : "");
}
