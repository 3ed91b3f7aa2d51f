#pragma once
#include "account/onboarding/ItemListPanel.h"

namespace WEXA {

// The school home's picker of study groups: a drop-down list of the groups' titles.
class StudyGroupPanel : public Onboarding::ItemListPanel {};

namespace Home {

// The assignment panel's picker of the student who practises.
class SelectStudentPanel : public Onboarding::ItemListPanel {};

} // namespace Home
} // namespace WEXA
