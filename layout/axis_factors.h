#pragma once
// The factors that map the 640 x 1136 design onto the adapted screen, read from the
// screen-adaptation globals (both 1.0 in portrait).

// Design x to screen x: screenSize width over the design width of the current orientation.
float horizontalAxisFactor();
// Design y to screen y: Check_Pos_Y times screenSize height over the design height.
float verticalAxisFactor();
// The mean of the two: the normal scale of sprites, bursts and popups.
float meanAxisFactor();
