package zor.wtk.clock;

import java.util.function.BooleanSupplier;

/**
 * The time a game sees: the calls of its classes that read the time or wait for it come here
 * (see {@link GameTime}), and so do the runtime's own waits on the game's behalf.
 */
public interface Clock {
    long currentTimeMillis();

    void sleep(long millis) throws InterruptedException;

    /** Object.wait of the game: `millis` 0 waits for a notification only. */
    void wait(Object monitor, long millis) throws InterruptedException;

    void notify(Object monitor, boolean all);

    void join(Thread thread) throws InterruptedException;

    /**
     * Runs `waiting`, a wait of the runtime on a game's thread that lasts while `blocked`
     * holds, so that the clock knows the thread is waiting rather than working.
     */
    void await(BooleanSupplier blocked, Interruptible waiting) throws InterruptedException;

    /** Runs the task once after the delay, on a thread of the clock; it must be short. */
    void schedule(long delayMillis, Runnable task);

    /** A wait that may be interrupted. */
    interface Interruptible {
        void run() throws InterruptedException;
    }
}
