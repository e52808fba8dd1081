/*
 * Prefixes the stored-amount text, so 200 reads "+ 200".
 */
#include "rewards/video_offer_caption.h"

#include "state/amount_text.h"

std::string videoOfferCaption(int coins) {
    return "+ " + storedAmountText(coins);
}
