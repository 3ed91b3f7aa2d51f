#pragma once
#include "learning/ActivityBehaviour.h"

#include "backend/storage/LearnedData.h"

#include "engine/json/JsonMapping.h"

#include <string>

// The activity component of a media game: it only records the words of the
// game's content sets; no game object is built.
class LeaningMedia : public ActivityBehaviour {
public:
    struct MediaData : LearnedData {
        std::string _id;
    };

    // Takes the active game of the activity and records the words of the
    // content sets it names, in the order of the reply.
    void Init(ActivityInfo activityInfo) override;
};
ENGINE_JSON_DERIVED(LeaningMedia::MediaData, LearnedData, _id)
