#include "state/game_globals.h"
#include "state/process_values.h"

int& firstTimeAvalableNoOfChanceToViewVideo = processValues.firstTimeAvalableNoOfChanceToViewVideo;
int& firstTimeAvalableNoOfChanceToViewVideoForSpin =
    processValues.firstTimeAvalableNoOfChanceToViewVideoForSpin;
int& earnCoinForVideoShow = processValues.earnCoinForVideoShow;

int& avalableNoOfChanceToViewVideo = processValues.avalableNoOfChanceToViewVideo;
int& avalableNoOfChanceToViewVideoForSpin = processValues.avalableNoOfChanceToViewVideoForSpin;
bool& isSpinEnable = processValues.isSpinEnable;
