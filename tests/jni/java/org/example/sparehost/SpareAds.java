package org.example.sparehost;

/** The spare host's ad activity: only some of the native methods, bound at run time. */
public final class SpareAds {
    private SpareAds() {}

    public static native void failedToLoadBanner();
    public static native void whenCloseFullAd();
    public static native void rewardAdSuccessCallback();
    public static native void rewardAdFailedCallback();
    public static native String initScaleVal();
}
