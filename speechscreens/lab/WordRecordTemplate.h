#pragma once
#include "engine/core/ObjectTemplate.h"

// The object template of the recorded-words screen, "Prefabs/WordRecordPanel": the four
// summary tiles, the scrolling list of recorded words, the load-more and exit buttons.
namespace WordRecordTemplate {

engine::ObjectTemplate Register();

} // namespace WordRecordTemplate
