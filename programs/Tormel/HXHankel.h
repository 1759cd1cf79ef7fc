#pragma once
// The moduli of the Hankel functions of the first kind of imaginary argument of orders 0 and 1,
// h0(x) = (2/pi) K0(x) and h1(x) = (2/pi) K1(x), from tables of step 0.01 up to x = 15.99 with
// quadratic interpolation. The tables hold the values rounded to four significant digits (three
// for values of 10 and more), as the published tables give them. Thread-safe after first use.

namespace velt {

// True, with the two values, for 0.02 <= X <= 15.99; false (neither value set) outside.
bool HankelValues(double X, double& H0, double& H1);

// The table entry h0(J / 100) or h1(J / 100), J = 0 .. 1599 (0 below the tables' first use).
double HankelTable0(int J);
double HankelTable1(int J);

}  // namespace velt
