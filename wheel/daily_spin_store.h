#pragma once
// What the daily wheel keeps in the store: a spin's prize, the spin used and the next wait,
// written together as SPIN is pressed; and the spin a watched video gives back. Handed the bridge
// over the store and the clock, so that a test needs no engine.
class CommanBridge;
struct Allowances;

// Credits `prize` to the stored balance, marks the daily spin used and starts the next wait; a
// wait still recorded (an extra spin was granted during it) is lengthened rather than restarted.
void storeDailySpinPrize(int prize, CommanBridge& bridge, Allowances& allowances);
// Uses one extra-spin allowance (never below 0) and makes the daily spin available again.
void grantExtraDailySpin(CommanBridge& bridge, Allowances& allowances);
