/*
 * Binds these global names as references to members of processValues, so reading or writing one
 * reaches that shared object directly and there is no second copy to keep in step.
 */
#include "state/game_globals.h"
#include "state/process_values.h"

int& firstTimeAvalableNoOfChanceToViewVideo = processValues.firstTimeAvalableNoOfChanceToViewVideo;
int& firstTimeAvalableNoOfChanceToViewVideoForSpin =
    processValues.firstTimeAvalableNoOfChanceToViewVideoForSpin;
int& earnCoinForVideoShow = processValues.earnCoinForVideoShow;

int& avalableNoOfChanceToViewVideo = processValues.avalableNoOfChanceToViewVideo;
int& avalableNoOfChanceToViewVideoForSpin = processValues.avalableNoOfChanceToViewVideoForSpin;
bool& isSpinEnable = processValues.isSpinEnable;

int& Is_Check_Spin = processValues.Is_Check_Spin;
int& Check_Total_Spin = processValues.Check_Total_Spin;
