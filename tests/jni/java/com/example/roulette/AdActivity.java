package com.example.roulette;

/** The test's ad activity: the native methods the game exports for it, found by JNI name. */
public final class AdActivity {
    private AdActivity() {}

    public static native void volumeOff();
    public static native void volumeOn();
    public static native void resetviewscale(float bannerHeight);
    public static native void resetviewscale1();
    public static native void failedToLoadBanner();
    public static native void initscale(String packageName);
    public static native void initscale1(String appLovinId);
    public static native String initScaleVal();
    public static native String initStartApp();
    public static native void rewardAdSuccessCallback();
    public static native void rewardAdFailedCallback();
    public static native void rewardAdClose();
    public static native void whenCloseFullAd();
}
