#pragma once

// Rounds to `casas` decimals from the exact binary value of the double; a value exactly halfway
// goes away from zero (0.125 -> 0.13, 1.235 -> 1.24 because that double lies just above the half).
// The result is the double nearest to the rounded decimal, as if it had been written and read back;
// a result of zero is always +0.0 (-0.004 -> 0.0, not -0.0).
double Arredonda(double valor, int casas);
