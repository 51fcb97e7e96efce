#pragma once
// The toolkit scales the program's windows by a whole number: every logical pixel is a square of
// whole device pixels, so the cell pictures' one-pixel bevels and strokes stay even. The program
// asks the toolkit to round the factor it derives from the screen; the scale factors a user
// gives the toolkit in its environment (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS) are not
// rounded by the toolkit, and a rounding policy given there overrides the program's, so these
// are made whole before the toolkit starts. 1.5 becomes 2, as the toolkit's own rounding does.

#include <string>

// `value` (a factor, or a list such as "1.5;name=1.25") with every number rounded to the
// nearest whole number, halves up, and at least 1.
std::string WholeScaleFactors(const std::string& value);

// Rewrites the toolkit's scale-factor variables of this process's environment as above and
// drops a rounding policy given there. Call before the toolkit starts.
void KeepScaleFactorsWhole();
