/*
 * Wraps the text in JsonHolder, the type that has a JSON mapping.
 */
#include "learning/ObjectBuilderScript.h"

#include "foundation/files/Services.h"

bool ObjectBuilderScript::Generate() const {
    return Quor::Services::WriteJson(JsonHolder{_data}, "JsonGenerate", "Resources/Save/");
}
