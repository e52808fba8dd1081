#include "state/game_globals.h"

int firstTimeAvalableNoOfChanceToViewVideo = 7;
int firstTimeAvalableNoOfChanceToViewVideoForSpin = 7;
int earnCoinForVideoShow = 200;

int avalableNoOfChanceToViewVideo = 0;
int avalableNoOfChanceToViewVideoForSpin = 0;
bool isSpinEnable = false;

int which_phase = 1;
int Is_Check_Spin = 0;
int Check_Total_Spin = 0;
