#pragma once
#include "engine/json/JsonFwd.h"

#include <nlohmann/json.hpp>
