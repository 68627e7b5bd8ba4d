package zor.wtk.test;

import static org.junit.jupiter.api.Assertions.assertEquals;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import org.junit.jupiter.api.Test;
import zor.wtk.clock.Clock;
import zor.wtk.clock.VirtualClock;

/**
 * The virtual clock wakes the game's threads at the moments they wait for, one at a time, so
 * that what they see of the time does not depend on how fast the machine is.
 */
class VirtualClockTest {
    private final ThreadGroup game = new ThreadGroup("game under test");
    private final VirtualClock clock = new VirtualClock(game, () -> true);
    private final long epoch = clock.currentTimeMillis();
    /** What the threads saw, in order: "name@ms". */
    private final List<String> seen = new ArrayList<String>();

    private interface Body {
        void run() throws Exception;
    }

    private Thread start(String name, Body body) {
        Thread t = new Thread(game, () -> {
            try {
                body.run();
            } catch (Exception e) {
                note(name + " threw " + e);
            }
        }, name);
        t.setDaemon(true);
        t.start();
        return t;
    }

    private void note(String what) {
        synchronized (seen) {
            seen.add(what + "@" + (clock.currentTimeMillis() - epoch));
        }
    }

    // Sleeps of two threads interleave by their moments; equal moments go in the order the
    // sleeps began, and a thread reading the time in a loop gets it moved.
    @Test
    void sleepersWakeInOrderOfTheirMoments() throws Exception {
        start("a", () -> {
            for (int i = 0; i < 3; i++) {
                clock.sleep(100);
                note("a");
            }
        });
        clock.runUntil(0, () -> false);
        start("b", () -> {
            clock.sleep(150);
            note("b");
            clock.sleep(50);
            note("b");
            long from = clock.currentTimeMillis();
            while (clock.currentTimeMillis() == from) {
                // Busy until the time moves.
            }
            note("b busy");
        });
        clock.runUntil(1000, () -> false);
        assertEquals(Arrays.asList("a@100", "b@150", "a@200", "b@200", "b busy@201", "a@300"),
                seen);
        assertEquals(1000, clock.now());
    }

    // A timed wait ends at its moment unless a notification comes first; join waits for the
    // thread's end, whenever that comes.
    @Test
    void waitsEndByNotificationOrTimeAndJoinsByTheEnd() throws Exception {
        final Object monitor = new Object();
        final Clock c = clock;
        start("waiter", () -> {
            synchronized (monitor) {
                c.wait(monitor, 500);
                note("notified");
                c.wait(monitor, 300);
                note("timed out");
            }
        });
        final Thread sleeper = start("notifier", () -> {
            c.sleep(200);
            synchronized (monitor) {
                c.notify(monitor, true);
            }
            c.sleep(700);
            note("ends");
        });
        start("joiner", () -> {
            c.join(sleeper);
            note("joined");
        });
        clock.runUntil(2000, () -> false);
        assertEquals(Arrays.asList("notified@200", "timed out@500", "ends@900", "joined@900"),
                seen);
    }

    // Tasks scheduled on the clock run at their moment; a stop condition ends a run early
    // with the game settled.
    @Test
    void scheduledTasksRunAtTheirMomentAndRunsStopEarly() throws Exception {
        clock.schedule(250, () -> note("task"));
        start("ticker", () -> {
            while (true) {
                clock.sleep(100);
                note("tick");
            }
        });
        clock.runUntil(10000, () -> seen.size() >= 4);
        assertEquals(Arrays.asList("tick@100", "tick@200", "task@250", "tick@300"), seen);
        assertEquals(300, clock.now());
    }
}
