#pragma once

#include "TempDatabase.h"

// A fiscal year 2020 for the health minimum per quarter: revenues collected by March (220000.48 in
// all), net health expense on source 01 of 40000.45 committed, 30000.10 liquidated and 20000.99
// paid in February and 15000.00 more paid in May, and a last journal entry in July. The quarters
// ending in March and June are accepted, September is not; with 15% the minimum is 33000.07,
// 12999.08 short in March and reached in June.
void insereDiarioIndice(TempDatabase &db);
