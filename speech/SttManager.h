#pragma once
#include "foundation/core/Singleton.h"

#include "engine/core/Event.h"

// The speech recogniser's shared component. Screens that play media listen
// to the four moments around every recording to step out of its way.
class SttManager : public Singleton<SttManager> {
public:
    engine::Event<> OnBeforeStartRecord;
    engine::Event<> OnAfterStartRecord;
    engine::Event<> OnBeforeStopRecord;
    engine::Event<> OnAfterStopRecord;
};
