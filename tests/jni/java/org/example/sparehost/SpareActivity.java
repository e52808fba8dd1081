package org.example.sparehost;

import roulette.test.HostHttp;
import roulette.test.HostScript;

/**
 * A host with other class paths than the library was built for, and fewer methods: of the
 * static methods the game calls it has only "showAdmobInterstitial" and "ShowAdmobBannerAdShow".
 * It also takes the game's log lines, which it keeps beside the sound requests as "log LEVEL TEXT",
 * and it makes the game's HTTP requests.
 */
public final class SpareActivity {
    private SpareActivity() {}

    public static boolean showAdmobInterstitial() { return HostScript.answer("showAdmobInterstitial"); }
    public static void ShowAdmobBannerAdShow() { HostScript.answer("ShowAdmobBannerAdShow"); }

    public static void gameLog(int level, String line) { HostScript.sound("log " + level + " " + line); }
    public static void httpPost(String url, String body, int requestId) {
        HostHttp.post(SpareActivity.class, url, body, requestId);
    }

    public static native void volumeOff();
    public static native void volumeOn();
    public static native void httpAnswer(int requestId, int status, byte[] body);
    public static native void httpFailed(int requestId, String reason);
}
