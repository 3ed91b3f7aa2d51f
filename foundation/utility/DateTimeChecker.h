#pragma once
#include "engine/text/DateTime.h"

// Calendar comparisons of a stored date against the local time now. Only
// isNewDay looks at the whole date; the field tests compare their one field
// and ignore the larger ones (pair isNewMonth with isNewYear for a new
// calendar month).
namespace DateTimeChecker {

bool isNewSecond(engine::DateTime date);
// The clock time of date + amount minutes is not later than the clock time now.
bool isNewMinute(engine::DateTime date, double amount);
bool isNewHour(engine::DateTime date);
bool isNewDayOfMonth(engine::DateTime date);
bool isNewDayOfYear(engine::DateTime date);
bool isNewMonth(engine::DateTime date);
bool isNewYear(engine::DateTime date);
// A calendar day has begun since date.
bool isNewDay(engine::DateTime date);

} // namespace DateTimeChecker
