package org.example.sparehost;

import roulette.test.HostScript;

/**
 * A host with other class paths than the library was built for, and fewer methods: it has no
 * "showApplovinRewardAd" and no "appLovinBannerLoad".
 */
public final class SpareActivity {
    private SpareActivity() {}

    public static boolean showAdmobRewardAd() { return HostScript.answer("showAdmobRewardAd"); }
    public static void ShowAdmobBannerAdShow() { HostScript.answer("ShowAdmobBannerAdShow"); }

    public static native void volumeOff();
    public static native void volumeOn();
}
