package roulette.test;

import java.lang.reflect.Method;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;

/**
 * What the test hosts answer and what they were asked. The host activities of the test call
 * {@link #answer} from each of their static methods; the C++ test sets the answers, reads the
 * calls back and lets Java threads call the game's native methods.
 */
public final class HostScript {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> answers = new ConcurrentHashMap<>();
    private static final Map<String, String[]> followUps = new ConcurrentHashMap<>();
    private static final List<Thread> threads = new ArrayList<>();
    private static final List<String> results = new ArrayList<>();
    private static final List<String> sounds = new ArrayList<>();
    private static int lastEffectId;
    private static volatile Thread lastCaller;
    private static volatile boolean keepCalls = true;

    private HostScript() {}

    // As a host activity loads it: by name, from the JVM's library path.
    public static void load() {
        System.loadLibrary("roulette");
    }

    public static synchronized void reset() throws InterruptedException {
        joinThreads();
        calls.clear();
        results.clear();
        sounds.clear();
        lastEffectId = 0;
        answers.clear();
        followUps.clear();
        lastCaller = null;
        keepCalls = true;
    }

    /** "true", "false" or "throw": what {@code method} does from now on (default: true). */
    public static void answer(String method, String how) {
        answers.put(method, how);
    }

    /**
     * After answering, {@code method} calls the static native method {@code nativeName} of
     * {@code className}, on a new Java thread or, with {@code onNewThread} false, before it
     * returns.
     */
    public static void followWith(String method, String className, String nativeName,
                                  boolean onNewThread) {
        followUps.put(method, new String[] {className, nativeName, Boolean.toString(onNewThread)});
    }

    /** Whether {@link #answer} keeps the calls (a long session would gather millions). */
    public static void keepCalls(boolean keep) {
        keepCalls = keep;
    }

    /** Called by the host methods of the test activities. */
    public static boolean answer(String method) {
        if (keepCalls) {
            synchronized (HostScript.class) {
                calls.add(method);
            }
        }
        lastCaller = Thread.currentThread();
        String how = answers.getOrDefault(method, "true");
        if (how.equals("throw")) {
            throw new IllegalStateException("the host refuses " + method);
        }
        String[] followUp = followUps.get(method);
        if (followUp != null) {
            if (Boolean.parseBoolean(followUp[2])) {
                callOnNewThread(followUp[0], followUp[1], null);
            } else {
                invoke(followUp[0], followUp[1], null);
            }
        }
        return how.equals("true");
    }

    /** Called by the sound methods of the test's main activity. */
    public static synchronized void sound(String request) {
        sounds.add(request);
    }

    /** An effect played: recorded, and given the next id. */
    public static synchronized int effect(String file, float pitch, float pan, float gain) {
        sounds.add("playEffect " + file + " @ " + pitch + " " + pan + " " + gain);
        return ++lastEffectId;
    }

    /** The sound requests so far, separated by '|', in order. */
    public static synchronized String sounds() {
        return String.join("|", sounds);
    }

    /** The host methods called so far, comma-separated, in order. */
    public static synchronized String calls() {
        return String.join(",", calls);
    }

    /** What the string-returning native methods called on Java threads returned, in order. */
    public static synchronized String results() {
        return String.join(",", results);
    }

    public static boolean lastCallerAlive() {
        Thread caller = lastCaller;
        return caller != null && caller.isAlive();
    }

    public static String lastCallerName() {
        Thread caller = lastCaller;
        return caller == null ? "" : caller.getName();
    }

    /**
     * Calls the static native method {@code nativeName} of {@code className} on a new Java
     * thread, with {@code argument} when it is a Float or a String.
     */
    public static synchronized void callOnNewThread(String className, String nativeName,
                                                    Object argument) {
        Thread thread = new Thread(() -> invoke(className, nativeName, argument));
        threads.add(thread);
        thread.start();
    }

    public static void callOnNewThreadWithFloat(String className, String nativeName, float value) {
        callOnNewThread(className, nativeName, Float.valueOf(value));
    }

    public static void callOnNewThreadWithString(String className, String nativeName,
                                                 String value) {
        callOnNewThread(className, nativeName, value);
    }

    /**
     * Starts {@code threads} Java threads that each call the static native methods
     * {@code nativeNames} of {@code className}, one after the other, {@code rounds} times.
     */
    public static synchronized void storm(String className, String[] nativeNames, int threads,
                                          int rounds) {
        for (int t = 0; t < threads; ++t) {
            Thread thread = new Thread(() -> {
                for (int r = 0; r < rounds; ++r) {
                    for (String nativeName : nativeNames) {
                        invoke(className, nativeName, null);
                    }
                }
            });
            HostScript.threads.add(thread);
            thread.start();
        }
    }

    public static void joinThreads() throws InterruptedException {
        List<Thread> started;
        synchronized (HostScript.class) {
            started = new ArrayList<>(threads);
            threads.clear();
        }
        for (Thread thread : started) {
            thread.join();
        }
    }

    private static void invoke(String className, String nativeName, Object argument) {
        try {
            Class<?> owner = Class.forName(className.replace('/', '.'));
            Object result;
            if (argument instanceof Float) {
                result = owner.getDeclaredMethod(nativeName, float.class).invoke(null, argument);
            } else if (argument instanceof String) {
                result = owner.getDeclaredMethod(nativeName, String.class).invoke(null, argument);
            } else {
                Method method = owner.getDeclaredMethod(nativeName);
                method.setAccessible(true);
                result = method.invoke(null);
            }
            if (result instanceof String) {
                synchronized (HostScript.class) {
                    results.add((String) result);
                }
            }
        } catch (ReflectiveOperationException failure) {
            throw new IllegalStateException(failure);
        }
    }
}
