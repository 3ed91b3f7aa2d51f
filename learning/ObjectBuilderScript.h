#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/json/JsonMapping.h"

#include <string>

// A developer tool of the scenes: writes its text as one JSON object into the
// data folder's "Resources/Save/JsonGenerate.json". Nothing in the app reads it.
class ObjectBuilderScript : public engine::MonoBehaviour {
public:
    struct JsonHolder {
        std::string data;
    };

    std::string _data; // set in the scene

    // Writes {"data": _data}; false when the file could not be written.
    bool Generate() const;
};

ENGINE_JSON(ObjectBuilderScript::JsonHolder, data)
