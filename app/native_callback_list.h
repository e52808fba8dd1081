#pragma once
// Every native callback the host activity calls, one line each; adding a callback is adding a
// line (and its handler). Each line gives:
// - the name: the Java method's, the exported JNI symbol's last part, and the game's;
// - the shape of its Java declaration, which gives its JNI descriptor and what the library does
//   with the arguments (platform/jni/native_shapes.h):
//     Signal        "()V"                    nothing to pass on
//     BannerHeight  "(F)V"                   the float, passed on as its shortest text
//     Identifier    "(Ljava/lang/String;)V"  the text, checked, passed on
//     Answer        "()Ljava/lang/String;"   answered at once on the calling thread, from the
//                                            settings; the call is recorded by the game too
// - which host activity declares it: Both (main and ad activity) or AdActivity;
// - the game's handler in app/native_callbacks.cpp, run on the game thread.
// The library's exported names, its RegisterNatives table and the game's dispatch are all made
// from this list.
#define ROULETTE_NATIVE_CALLBACKS(X)                                                               \
    X(volumeOff, Signal, Both, volumeOff)                                                          \
    X(volumeOn, Signal, Both, volumeOn)                                                            \
    X(resetviewscale, BannerHeight, AdActivity, resetViewScale)                                    \
    X(resetviewscale1, Signal, AdActivity, restoreViewScale)                                       \
    X(failedToLoadBanner, Signal, AdActivity, failedToLoadBanner)                                  \
    X(initscale, Identifier, AdActivity, nothingToDo)                                              \
    X(initscale1, Identifier, AdActivity, nothingToDo)                                             \
    X(initScaleVal, Answer, AdActivity, nothingToDo)                                               \
    X(initStartApp, Answer, AdActivity, nothingToDo)                                               \
    X(rewardAdSuccessCallback, Signal, AdActivity, rewardAdSuccessCallback)                        \
    X(rewardAdFailedCallback, Signal, AdActivity, rewardAdFailedCallback)                          \
    X(rewardAdClose, Signal, AdActivity, rewardAdClose)                                            \
    X(whenCloseFullAd, Signal, AdActivity, whenCloseFullAd)
