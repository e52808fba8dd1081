package org.example.sparehost;

import roulette.test.HostScript;

/**
 * A host with other class paths than the library was built for, and fewer methods: of the
 * static methods the game calls it has only "showAdmobInterstitial" and "ShowAdmobBannerAdShow".
 * It also takes the game's log lines, which it keeps beside the sound requests as "log LEVEL TEXT".
 */
public final class SpareActivity {
    private SpareActivity() {}

    public static boolean showAdmobInterstitial() { return HostScript.answer("showAdmobInterstitial"); }
    public static void ShowAdmobBannerAdShow() { HostScript.answer("ShowAdmobBannerAdShow"); }

    public static void gameLog(int level, String line) { HostScript.sound("log " + level + " " + line); }

    public static native void volumeOff();
    public static native void volumeOn();
}
