#pragma once

// The room's robot vacuum with its route along the front of the floor.
namespace VacumTemplate {

void Build();

} // namespace VacumTemplate
