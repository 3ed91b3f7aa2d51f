#pragma once
#include "engine/core/ObjectTemplate.h"

// The object template of the speech-lab panel, "Prefabs/SpeechLebAddOn": the
// progress bar, the round (picture, word and star microphone), the result
// popup with its three row templates, and the tag library with its tiles.
namespace SpeechLabTemplate {

engine::ObjectTemplate Register();
// The row of one word: its picture, text, bar and percentage (SpLResultItem), hidden.
engine::ObjectTemplate WordRow();
// The row of one phonic: its text, bar and percentage (SpLResultItem), hidden.
engine::ObjectTemplate PhonicRow();

} // namespace SpeechLabTemplate
