#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// Holders through which scenes reach a text element.
class CloneElementInfo : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> amount;
};

class InputSubTitleText : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> subTxt;
};
