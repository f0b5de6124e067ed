// Dates for tests, written as the calendar reads them.
#pragma once

#include "settings/DateTime.h"

// The date and time of year-month-day at hours past midnight, as a day count since
// 1899-12-30.
TDateTime Date(int year, unsigned month, unsigned day, double hours = 0);
