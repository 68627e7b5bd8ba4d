package zor.wtk.clock;

/**
 * The only runtime class a game's code may reach besides the phone's API: as the game's
 * classes load, their calls of System.currentTimeMillis, Thread.sleep, Thread.join and
 * Object.wait, notify and notifyAll are turned into calls of these methods, so that the
 * emulator decides what time it is.
 */
public final class GameTime {
    private GameTime() {}

    public static long currentTimeMillis() {
        return Clocks.current().currentTimeMillis();
    }

    public static void sleep(long millis) throws InterruptedException {
        if (millis < 0) {
            throw new IllegalArgumentException("timeout value is negative");
        }
        Clocks.current().sleep(millis);
    }

    public static void join(Thread thread) throws InterruptedException {
        Clocks.current().join(thread);
    }

    public static void wait(Object monitor) throws InterruptedException {
        Clocks.current().wait(monitor, 0);
    }

    public static void wait(Object monitor, long millis) throws InterruptedException {
        if (millis < 0) {
            throw new IllegalArgumentException("timeout value is negative");
        }
        Clocks.current().wait(monitor, millis);
    }

    public static void wait(Object monitor, long millis, int nanos) throws InterruptedException {
        if (nanos < 0 || nanos > 999999) {
            throw new IllegalArgumentException("nanosecond timeout value out of range");
        }
        wait(monitor, millis + (nanos > 0 && millis == 0 ? 1 : 0));
    }

    public static void notify(Object monitor) {
        Clocks.current().notify(monitor, false);
    }

    public static void notifyAll(Object monitor) {
        Clocks.current().notify(monitor, true);
    }
}
