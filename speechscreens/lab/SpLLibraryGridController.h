#pragma once
#include "speechscreens/lab/SpLLibraryItemElement.h"

#include "seams/dictionary/SpeechLabTag.h"

#include "foundation/ui/PooledGridController.h"

namespace SpeechLabAddOn {

// The scrolling grid of the tag library: only the visible tiles are alive.
class SpLLibraryGridController
    : public Assets::Scripts::PooledScrollList::PooledGridController<SpeechLab_Tag, SpLLibraryItemElement> {};

} // namespace SpeechLabAddOn
