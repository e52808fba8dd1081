#pragma once
// Scales the running scene vertically over one second with its top edge held in place, so that
// the strip at the bottom of the view (where a banner shows) comes into view.
void squeezeRunningScene(float verticalScale);
