#pragma once
// The reward and spin allowances and the daily spin flag, under the names the globals show them
// by. The game's session keeps them; the launch steps and the rules that grant or use an
// allowance are handed them.

struct Allowances {
    int firstTimeAvalableNoOfChanceToViewVideo = 7;        // a full reward-video allowance
    int firstTimeAvalableNoOfChanceToViewVideoForSpin = 7; // a full extra-spin allowance
    int earnCoinForVideoShow = 200;                        // chips of a chips video

    int avalableNoOfChanceToViewVideo = 0;        // chips videos left
    int avalableNoOfChanceToViewVideoForSpin = 0; // extra-spin videos left today
    bool isSpinEnable = false;                    // the daily free spin is available
};
