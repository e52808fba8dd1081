#pragma once
// The text under the lobby's free-chips button while a video is on offer: the chips it grants,
// "+ 200", grouped in thousands like every amount. Every place that shows an offer there takes
// it from here, so the caption reads the same on a fresh lobby, after a reward, after a
// reduction refills the videos and after a wait ends by itself.
#include <string>

std::string videoOfferCaption(int coins);
