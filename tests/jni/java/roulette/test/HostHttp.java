package roulette.test;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.net.HttpURLConnection;
import java.net.Proxy;
import java.net.URL;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;

/**
 * The test host's HTTP stack, as a phone's host would make the game's requests: each on a thread
 * of its own with HttpURLConnection, the answer given back through the game's native methods.
 * A test may hold the requests instead and answer them itself.
 */
public final class HostHttp {
    private static final List<Thread> threads = new ArrayList<>();
    private static final List<String> requests = new ArrayList<>();
    private static final List<Integer> held = new ArrayList<>();
    private static final Map<Integer, Class<?>> askers = new ConcurrentHashMap<>();
    private static boolean holding;

    private HostHttp() {}

    /** Back to sending every request, after the threads started so far have ended. */
    public static void reset() throws InterruptedException {
        joinThreads();
        synchronized (HostHttp.class) {
            requests.clear();
            held.clear();
            askers.clear();
            holding = false;
        }
    }

    /** Whether requests wait for the test, unsent, from now on. */
    public static synchronized void hold(boolean hold) {
        holding = hold;
    }

    /** Called by the httpPost of the activity {@code asker}, on the game thread. */
    public static synchronized void post(Class<?> asker, String url, String body, int requestId) {
        requests.add(url + " " + Thread.currentThread().getName());
        askers.put(requestId, asker);
        if (holding) {
            held.add(requestId);
            return;
        }
        start(() -> send(url, body, requestId));
    }

    /** The requests made so far, "URL THREAD" separated by '|'. */
    public static synchronized String requests() {
        return String.join("|", requests);
    }

    /** The ids of the requests held so far, comma-separated. */
    public static synchronized String heldIds() {
        List<String> ids = new ArrayList<>();
        for (Integer id : held) {
            ids.add(id.toString());
        }
        return String.join(",", ids);
    }

    /** Answers request {@code requestId} with {@code status} and {@code body}, on a new thread. */
    public static void answer(int requestId, int status, String body) {
        byte[] bytes = body.getBytes(StandardCharsets.UTF_8);
        start(() -> answerNow(requestId, status, bytes));
    }

    /** Answers request {@code requestId} with {@code size} bytes of spaces, on a new thread. */
    public static void answerWithBytes(int requestId, int status, int size) {
        byte[] bytes = new byte[size];
        java.util.Arrays.fill(bytes, (byte) ' ');
        start(() -> answerNow(requestId, status, bytes));
    }

    /** Fails request {@code requestId} for {@code reason}, on a new thread. */
    public static void fail(int requestId, String reason) {
        start(() -> failNow(requestId, reason));
    }

    public static void joinThreads() throws InterruptedException {
        List<Thread> started;
        synchronized (HostHttp.class) {
            started = new ArrayList<>(threads);
            threads.clear();
        }
        for (Thread thread : started) {
            thread.join();
        }
    }

    private static synchronized void start(Runnable work) {
        Thread thread = new Thread(work, "host-http");
        threads.add(thread);
        thread.start();
    }

    private static void send(String address, String body, int requestId) {
        try {
            HttpURLConnection connection =
                (HttpURLConnection) new URL(address).openConnection(Proxy.NO_PROXY);
            try {
                connection.setRequestMethod("POST");
                connection.setDoOutput(true);
                connection.setConnectTimeout(10_000);
                connection.setReadTimeout(10_000);
                try (OutputStream out = connection.getOutputStream()) {
                    out.write(body.getBytes(StandardCharsets.UTF_8));
                }
                int status = connection.getResponseCode();
                InputStream in =
                    status >= 400 ? connection.getErrorStream() : connection.getInputStream();
                answerNow(requestId, status, readAll(in));
            } finally {
                connection.disconnect();
            }
        } catch (IOException | RuntimeException failure) {
            failNow(requestId, failure.toString());
        }
    }

    // The native methods of the activity that asked.
    private static void answerNow(int requestId, int status, byte[] body) {
        invoke(requestId, "httpAnswer", new Class<?>[] {int.class, int.class, byte[].class},
               requestId, status, body);
    }

    private static void failNow(int requestId, String reason) {
        invoke(requestId, "httpFailed", new Class<?>[] {int.class, String.class}, requestId,
               reason);
    }

    private static void invoke(int requestId, String nativeName, Class<?>[] types,
                               Object... arguments) {
        try {
            askers.get(requestId).getDeclaredMethod(nativeName, types).invoke(null, arguments);
        } catch (ReflectiveOperationException failure) {
            throw new IllegalStateException(failure);
        }
    }

    private static byte[] readAll(InputStream in) throws IOException {
        if (in == null) {
            return new byte[0];
        }
        try (in) {
            ByteArrayOutputStream bytes = new ByteArrayOutputStream();
            in.transferTo(bytes);
            return bytes.toByteArray();
        }
    }
}
