#include "foundation/utility/DateTimeChecker.h"

#include "engine/text/Clock.h"

namespace DateTimeChecker {

bool isNewSecond(engine::DateTime date) { return date.Second() < engine::Clock::Now().Second(); }

bool isNewMinute(engine::DateTime date, double amount) {
    return date.AddMinutes(amount).TimeOfDay() <= engine::Clock::Now().TimeOfDay();
}

bool isNewHour(engine::DateTime date) { return date.Hour() < engine::Clock::Now().Hour(); }

bool isNewDayOfMonth(engine::DateTime date) { return date.Day() < engine::Clock::Now().Day(); }

bool isNewDayOfYear(engine::DateTime date) { return date.DayOfYear() < engine::Clock::Now().DayOfYear(); }

bool isNewMonth(engine::DateTime date) { return date.Month() < engine::Clock::Now().Month(); }

bool isNewYear(engine::DateTime date) { return date.Year() < engine::Clock::Now().Year(); }

bool isNewDay(engine::DateTime date) { return date.Date().AddDays(1) <= engine::Clock::Now(); }

} // namespace DateTimeChecker
