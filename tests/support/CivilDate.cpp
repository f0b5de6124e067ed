/*
 * Turns a calendar date and hours into a TDateTime day count.
 */
#include "tests/support/CivilDate.h"

TDateTime Date(int year, unsigned month, unsigned day, double hours) {
    return static_cast<double>(DaysFromCivil(year, month, day) + 25569) + hours / 24.0;
}
