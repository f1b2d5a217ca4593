#pragma once
// Small numeric helpers.

namespace vp::MathMethods {

// The larger / smaller of two integers; on a tie, the first.
int riMax(int a, int b);
int riMin(int a, int b);

// x rounded to a multiple of 1 / (10 * n): tenths for n = 1, 0.05 for n = 2. The last step
// divides by 10 * n so that, say, 117 / 10 is exactly the double 11.7 that paper sizes are
// compared with. A count of 0 or less is reported and gives 0.
double rRoundPlace(double x, int n);

} // namespace vp::MathMethods
