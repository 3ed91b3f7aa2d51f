#pragma once
#include "seams/playroom/CharacterNeedProgress.h"

#include <cstdint>

// The reading and writing of one stored need value. A value never ticks: it is kept as the
// amount at a time and a change per second, and its amount now is worked out from the clock,
// so needs go on draining while the app is closed.
namespace Zerezore3V::NeedValue {

// The amount now: the stored amount plus the change since its time, clamped to 0 … full;
// 0 when the time does not read as a number.
std::int32_t GetAmount(const HealthProgress& need);
// Stores the amount with the time now.
void Record(HealthProgress& need, std::int32_t value);
// Records the amount now plus value, clamped to 0 … full.
void Add(HealthProgress& need, std::int32_t value);
float Percent(const HealthProgress& need);
void Fullfill(HealthProgress& need);
// Records the amount now, so the drained amount is kept with a fresh time.
void Save(HealthProgress& need);

} // namespace Zerezore3V::NeedValue
