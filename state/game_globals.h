#pragma once
// Process-wide game state shared by several screens: the reward and spin allowances, the daily
// spin flag. (The chosen table is the session's.)

extern int& firstTimeAvalableNoOfChanceToViewVideo;        // a full reward-video allowance (7)
extern int& firstTimeAvalableNoOfChanceToViewVideoForSpin; // a full extra-spin allowance (7)
extern int& earnCoinForVideoShow;                          // chips of a chips video (200)

extern int& avalableNoOfChanceToViewVideo; // chips videos left; "avalableNoOfChanceToViewVideo"
extern int& avalableNoOfChanceToViewVideoForSpin; // extra-spin videos left today
extern bool& isSpinEnable; // the daily free spin is available; "isSpinEnable"

extern int& Is_Check_Spin;    // 1 once the daily wheel was closed; the lobby then sets 2
extern int& Check_Total_Spin; // spins of this run; an interstitial may follow every tenth
