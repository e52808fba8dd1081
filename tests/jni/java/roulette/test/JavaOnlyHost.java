package roulette.test;

import com.example.roulette.GameDriver;
import com.example.roulette.RouletteNative;
import java.util.ArrayDeque;
import java.util.concurrent.CompletableFuture;

/**
 * A host written in Java alone, as docs/android.md gives it: the activity's and the renderer's
 * callbacks reach the game through GameDriver and RouletteNative only. The UI thread is the
 * caller's; each surface has a GL thread of its own, with a context current, that ends with it.
 */
public final class JavaOnlyHost {
    private static final long FRAME_NANOS = 16_666_667L; // a 60 Hz display
    private static final int MOVE = 2;

    private final GameDriver driver;
    private long frameTime = 1_000_000_000_000L;
    private GlThread gl;

    private JavaOnlyHost(String settingsJson, String assetDir, String dataDir) {
        driver = new GameDriver(settingsJson, assetDir, dataDir);
    }

    /** A renderer thread: runs what it is given, in order, with its context current. */
    private static final class GlThread extends Thread {
        private final ArrayDeque<Runnable> work = new ArrayDeque<>();
        private boolean ending;

        GlThread() {
            super("GLThread");
            start();
        }

        @Override
        public void run() {
            long surface = TestSurface.open();
            try {
                for (;;) {
                    Runnable next;
                    synchronized (this) {
                        while (work.isEmpty() && !ending) {
                            wait();
                        }
                        if (work.isEmpty()) {
                            return;
                        }
                        next = work.poll();
                    }
                    next.run();
                }
            } catch (InterruptedException ended) {
                Thread.currentThread().interrupt();
            } finally {
                TestSurface.close(surface);
            }
        }

        void runAndWait(Runnable task) {
            CompletableFuture<Void> done = new CompletableFuture<>();
            synchronized (this) {
                work.add(() -> {
                    try {
                        task.run();
                        done.complete(null);
                    } catch (RuntimeException failure) {
                        done.completeExceptionally(failure);
                    }
                });
                notifyAll();
            }
            done.join();
        }

        void end() throws InterruptedException {
            synchronized (this) {
                ending = true;
                notifyAll();
            }
            join();
        }
    }

    private static void check(boolean holds, String what) {
        if (!holds) {
            throw new AssertionError(what);
        }
    }

    private String dump(String what) {
        String text = RouletteNative.dump(GameDriver.game(), what);
        return text == null ? "" : text;
    }

    private String screen() {
        String text = dump("screen");
        int at = text.indexOf("\"name\":\"");
        return at < 0 ? "" : text.substring(at + 8, text.indexOf('"', at + 8));
    }

    // The activity and the renderer.

    private void surfaceUp(int width, int height) {
        gl = new GlThread();
        gl.runAndWait(() -> {
            driver.onSurfaceCreated();
            driver.onSurfaceChanged(width, height);
        });
    }

    private void surfaceDown() throws InterruptedException {
        gl.end();
        gl = null;
    }

    private void frames(int count) {
        gl.runAndWait(() -> {
            for (int i = 0; i < count; ++i) {
                frameTime += FRAME_NANOS;
                driver.onDrawFrame(frameTime);
            }
        });
    }

    /** A finger down and up at design point (x, y) of a 640 x 1136 layout shown `scale` times. */
    private void tap(float x, float y, float scale) {
        int[] ids = {0};
        float[] xs = {x * scale};
        float[] ys = {(1136 - y) * scale};
        check(driver.onTouchEvent(0, 0, ids, xs, ys), "the touch is taken");
        frames(1);
        driver.onTouchEvent(1, 0, ids, xs, ys);
        frames(40);
    }

    /** Launch, the lobby, a round, pause and resume with a new surface, the end. */
    private void playOneGame(boolean firstGame) throws InterruptedException {
        driver.onCreate();
        surfaceUp(640, 1136);
        check(GameDriver.game() != 0, "the game was made on the first surface size");
        frames(306);
        check(screen().equals("LevelScreen"), "the lobby after the splash, not " + screen());
        if (firstGame) {
            tap(322, 178, 1); // PLAY
            frames(30);
            check(screen().equals("Phase_1"), "at the table, not " + screen());
            tap(66, 227, 1); // the chip panel
            tap(171.8f, 267, 1); // the 10 chip
            tap(319, 715, 1); // on 17
            check(dump("screen").contains("\"totalBet\":10"), "10 on the table");
            tap(543, 223, 1); // SPIN
            frames(13 * 60);
            check(dump("store").contains("\"Total_spin\":1"), "the round was played");
            check(dump("screen").contains("\"totalBet\":0"), "and settled");
        } else {
            check(dump("store").contains("\"Total_spin\":1"), "the first game's round is kept");
        }

        // To the background: the music stops before the view pauses.
        HostScript.reset();
        driver.onPause();
        check(HostScript.sounds().contains("pauseMusic"), "the music paused at once");
        surfaceDown();
        driver.onResume();
        surfaceUp(1280, 2272); // a new surface, twice the size, on a new thread
        frames(2);
        check(HostScript.sounds().contains("resumeMusic"), "the music came back");
        String before = screen();
        int[] ids = {3, 4};
        float[] xs = {10, 20};
        float[] ys = {10, 20};
        check(driver.onTouchEvent(MOVE, 0, ids, xs, ys), "moves are taken");
        frames(1);
        check(screen().equals(before), "nothing was reset: " + screen());

        driver.onPause();
        surfaceDown();
        long ended = GameDriver.game();
        driver.onDestroy(true);
        check(GameDriver.game() == 0, "the handle is dropped");
        check(RouletteNative.dump(ended, "globals") == null, "the game is gone");
    }

    /** Plays two games, one after the other in this process; "" when all went as it should. */
    public static String play(String settingsJson, String assetDir, String dataDir) {
        try {
            new JavaOnlyHost(settingsJson, assetDir, dataDir).playOneGame(true);
            new JavaOnlyHost(settingsJson, assetDir, dataDir).playOneGame(false);
            return "";
        } catch (AssertionError | RuntimeException | InterruptedException failure) {
            return failure.toString();
        }
    }
}
