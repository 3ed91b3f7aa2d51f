#pragma once
#include "engine/core/ObjectTemplate.h"

// The object templates of the loading screens, registered once per engine
// under their names.
namespace LoadingTemplates {

// "LoadingCanvas": the scene switch's loading canvas (title, scene icon,
// tinted background and curves, progress bar) with its GraphicLoading.
engine::ObjectTemplate LoadingCanvas();
// "LoadingPanel": the waiting cover, one full-screen child per mode (the
// progress mode with its percentage text), each taking every tap while shown.
engine::ObjectTemplate LoadingPanel();
// "LoadingVideoPanel": the cover shown while a lesson video is prepared.
engine::ObjectTemplate LoadingVideoPanel();

} // namespace LoadingTemplates
