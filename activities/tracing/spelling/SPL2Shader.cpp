/*
 * Sets up and clears the runner's backdrop material through BackdropMaterial, doing nothing while
 * no material is set.
 */
#include "activities/tracing/spelling/SPL2Shader.h"

#include "engine/graphics/Material.h"

void SPL2Shader::Initiate() {
    if (mat) BackdropMaterial::Initiate(*mat, mainBackground, shaderDataList, 1.0f);
}

void SPL2Shader::Clear() {
    if (mat) BackdropMaterial::Clear(*mat, shaderDataList, time_name);
}

void SPL2Shader::OnApplicationQuit() { Clear(); }
