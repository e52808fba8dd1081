package org.example.earlyhost;

/**
 * A host whose ad SDK asks for its key in onCreate, before any game exists; no other test binds
 * this class, so only the settings the host loaded can have bound it.
 */
public final class EarlyAds {
    private EarlyAds() {}

    public static native String initScaleVal();
    public static native String initStartApp();
}
