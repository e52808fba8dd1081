package roulette.test;

/**
 * A GL context current on the calling thread, standing in for the one a GLSurfaceView's
 * renderer thread has. Bound by the C++ test, which makes it with EGL.
 */
public final class TestSurface {
    private TestSurface() {}

    /** A context current on this thread; 0 when EGL offers none. */
    public static native long open();

    public static native void close(long surface);
}
