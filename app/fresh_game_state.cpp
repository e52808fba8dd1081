#include "app/fresh_game_state.h"

#include "ads/ad_network.h"
#include "ads/ad_sequences.h"
#include "app/screen_adaptation.h"
#include "effects/helper_class.h"
#include "screens/loading_screen.h"
#include "state/countdowns.h"
#include "state/game_globals.h"

void resetProcessWideGameState() {
    AdNetwork::destroyInstance();
    bannerAdSequence.clear();
    intertialAdSequence.clear();
    rewardAdSequence.clear();
    AD_SHOW_COUNTER = 0;
    nextRewardAdSeconds = nextRewardAdTime = nextSpinSeconds = nextSpinTime = 0;
    isSpinTimerStart = false;
    avalableNoOfChanceToViewVideo = avalableNoOfChanceToViewVideoForSpin = 0;
    isSpinEnable = false;
    which_phase = 1;
    Is_Check_Spin = 0;
    Check_Total_Spin = 0;
    isMusicOn = isSoundOn = true;
    sceneName = 0;
    help_phase_1 = help_level = help_instruction = nullptr;
}
