#pragma once
// Dialog units as the system turns them into pixels, for checking dialogs on the screen.

// The system's rounding of a dialog unit: number * base / units, to the nearest pixel.
inline int MulDiv(int number, int base, int units) {
  return (number * base + units / 2) / units;
}

// The base unit that turns `dlu` units into `pixels`; 0 when none does.
inline int BaseUnitFor(int dlu, int pixels, int units) {
  for (int base = 1; base < 64; ++base)
    if (MulDiv(dlu, base, units) == pixels) return base;
  return 0;
}
