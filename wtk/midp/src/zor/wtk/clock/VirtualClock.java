package zor.wtk.clock;

import java.lang.management.ManagementFactory;
import java.lang.management.ThreadInfo;
import java.lang.management.ThreadMXBean;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.IdentityHashMap;
import java.util.List;
import java.util.Map;
import java.util.PriorityQueue;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.function.BooleanSupplier;

/**
 * A clock that moves only when the game waits. Time stands still while any thread of the game
 * works; once all of them wait (in a sleep, a wait, a join, or the runtime's own waits), the
 * driver moves time to the next moment one of them waits for and wakes that one alone, so
 * that a run gives the same frames at the same moments however fast the machine is.
 */
public final class VirtualClock implements Clock {
    private static final long NONE = Long.MAX_VALUE;
    /** Reads of the time without time moving after which a reading thread waits a millisecond. */
    private static final int BUSY_READS = 10000;
    /** How long the game may work without waiting before its time goes on regardless. */
    private static final long STALL_NANOS = 10_000_000_000L;
    /** A thread blocked on a monitor whose owner is blocked the same way, this deep at most. */
    private static final int MONITOR_CHAIN = 8;

    /** A wait of a game thread, or a task the clock runs at its time. */
    private final class Blocker implements Comparable<Blocker> {
        final Thread thread;
        final long deadline;
        final long order = ++registered;
        final BooleanSupplier condition;
        final Object monitor;
        final Runnable task;
        /** The thread a join waits for. */
        Thread joined;
        boolean released;

        Blocker(Thread thread, long deadline, BooleanSupplier condition, Object monitor,
                Runnable task) {
            this.thread = thread;
            this.deadline = deadline;
            this.condition = condition;
            this.monitor = monitor;
            this.task = task;
        }

        boolean isBlocked() {
            return !released && !thread.isInterrupted()
                    && (condition == null || condition.getAsBoolean());
        }

        public int compareTo(Blocker other) {
            int byTime = Long.compare(deadline, other.deadline);
            return byTime != 0 ? byTime : Long.compare(order, other.order);
        }
    }

    private final ThreadGroup gameThreads;
    private final BooleanSupplier runtimeIdle;
    private final long epoch = System.currentTimeMillis();
    private long now;
    private long registered;
    private int reads;
    private boolean warnedStall;
    private final PriorityQueue<Blocker> timed = new PriorityQueue<Blocker>();
    private final Map<Thread, Blocker> blocked = new HashMap<Thread, Blocker>();
    private final Map<Object, List<Blocker>> waiters = new IdentityHashMap<Object, List<Blocker>>();
    private final LinkedBlockingQueue<Object> monitorsToWake = new LinkedBlockingQueue<Object>();
    private final ThreadMXBean threadBean = ManagementFactory.getThreadMXBean();

    /**
     * `gameThreads` holds every thread that runs the game's code; `runtimeIdle` says whether
     * the runtime has nothing left to deliver to the game (events, paints).
     */
    public VirtualClock(ThreadGroup gameThreads, BooleanSupplier runtimeIdle) {
        this.gameThreads = gameThreads;
        this.runtimeIdle = runtimeIdle;
        // A monitor's timed wait ends by a notification, which needs the monitor: a thread of
        // its own takes it, so that the driver never holds a monitor of the game.
        Thread waker = new Thread(() -> {
            while (true) {
                Object monitor;
                try {
                    monitor = monitorsToWake.take();
                } catch (InterruptedException e) {
                    return;
                }
                synchronized (monitor) {
                    monitor.notifyAll();
                }
            }
        }, "clock waker");
        waker.setDaemon(true);
        waker.start();
    }

    /** Milliseconds since the clock started. */
    public synchronized long now() {
        return now;
    }

    // ---- The game's side.

    public long currentTimeMillis() {
        boolean busy;
        synchronized (this) {
            busy = ++reads > BUSY_READS;
            if (!busy) {
                return epoch + now;
            }
            reads = 0;
        }
        // A game waiting for the time to change by reading it in a loop gets it changed.
        try {
            sleep(1);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
        synchronized (this) {
            return epoch + now;
        }
    }

    public synchronized void sleep(long millis) throws InterruptedException {
        if (Thread.interrupted()) {
            throw new InterruptedException();
        }
        Blocker b = block(now + millis, null, null, null);
        try {
            while (!b.released) {
                wait();
            }
        } finally {
            unblock(b);
        }
    }

    public void wait(Object monitor, long millis) throws InterruptedException {
        if (!Thread.holdsLock(monitor)) {
            throw new IllegalMonitorStateException("current thread is not owner");
        }
        Blocker b;
        synchronized (this) {
            if (Thread.interrupted()) {
                throw new InterruptedException();
            }
            b = block(millis == 0 ? NONE : now + millis, null, monitor, null);
            List<Blocker> list = waiters.get(monitor);
            if (list == null) {
                list = new ArrayList<Blocker>();
                waiters.put(monitor, list);
            }
            list.add(b);
        }
        try {
            while (!released(b)) {
                monitor.wait();
            }
        } finally {
            synchronized (this) {
                List<Blocker> list = waiters.get(monitor);
                list.remove(b);
                if (list.isEmpty()) {
                    waiters.remove(monitor);
                }
                unblock(b);
            }
        }
    }

    private synchronized boolean released(Blocker b) {
        return b.released;
    }

    public void notify(Object monitor, boolean all) {
        if (!Thread.holdsLock(monitor)) {
            throw new IllegalMonitorStateException("current thread is not owner");
        }
        synchronized (this) {
            List<Blocker> list = waiters.get(monitor);
            if (list != null) {
                for (Blocker b : list) {
                    if (!b.released) {
                        b.released = true;
                        if (!all) {
                            break;
                        }
                    }
                }
            }
            notifyAll();
        }
        // Every waiter wakes; those not chosen find themselves still waiting, as after a
        // spurious wake-up.
        monitor.notifyAll();
    }

    public void join(final Thread thread) throws InterruptedException {
        await(thread::isAlive, thread::join, thread);
    }

    public void await(BooleanSupplier condition, Interruptible waiting)
            throws InterruptedException {
        await(condition, waiting, null);
    }

    private void await(BooleanSupplier condition, Interruptible waiting, Thread joined)
            throws InterruptedException {
        Blocker b;
        synchronized (this) {
            b = block(NONE, condition, null, null);
            b.joined = joined;
        }
        try {
            waiting.run();
        } finally {
            synchronized (this) {
                unblock(b);
            }
        }
    }

    public synchronized void schedule(long delayMillis, Runnable task) {
        timed.add(new Blocker(null, now + Math.max(delayMillis, 0), null, null, task));
        notifyAll();
    }

    private Blocker block(long deadline, BooleanSupplier condition, Object monitor,
            Runnable task) {
        Blocker b = new Blocker(Thread.currentThread(), deadline, condition, monitor, task);
        if (deadline != NONE) {
            timed.add(b);
        }
        blocked.put(b.thread, b);
        notifyAll();
        return b;
    }

    private void unblock(Blocker b) {
        timed.remove(b);
        blocked.remove(b.thread);
        notifyAll();
    }

    // ---- The driver's side.

    /**
     * Lets the game run until the clock reads `target`, waking its waits in the order of
     * their moments; returns early, with the game settled, once `stop` holds.
     */
    public synchronized void runUntil(long target, BooleanSupplier stop)
            throws InterruptedException {
        while (true) {
            settle();
            if (stop.getAsBoolean()) {
                return;
            }
            Blocker next = timed.peek();
            if (next == null || next.deadline > target) {
                advanceTo(target);
                settle();
                return;
            }
            timed.poll();
            advanceTo(next.deadline);
            next.released = true;
            if (next.task != null) {
                next.task.run();
            } else if (next.monitor != null) {
                monitorsToWake.add(next.monitor);
            }
            notifyAll();
        }
    }

    private void advanceTo(long time) {
        if (time > now) {
            now = time;
            reads = 0;
        }
    }

    /** Waits until every thread of the game waits and the runtime has nothing to deliver. */
    private void settle() throws InterruptedException {
        long start = System.nanoTime();
        while (!quiet()) {
            if (System.nanoTime() - start > STALL_NANOS) {
                if (!warnedStall) {
                    warnedStall = true;
                    System.err.println("emulator: the game has worked for "
                            + STALL_NANOS / 1_000_000_000L + " s without waiting;"
                            + " its time goes on regardless");
                }
                return;
            }
            wait(1);
        }
    }

    private boolean quiet() {
        if (!runtimeIdle.getAsBoolean()) {
            return false;
        }
        Thread[] threads = new Thread[gameThreads.activeCount() + 16];
        int count = gameThreads.enumerate(threads, true);
        for (int i = 0; i < count; i++) {
            if (!waiting(threads[i], threads, count, 0)) {
                return false;
            }
        }
        return true;
    }

    private boolean waiting(Thread thread, Thread[] threads, int count, int depth) {
        Blocker b = blocked.get(thread);
        if (b != null) {
            if (!b.isBlocked()) {
                return false;
            }
            if (b.monitor != null) {
                // Until it is inside the monitor's wait, a thread holds the game's monitor,
                // which another thread may be blocked on: it waits only once it is in there.
                Thread.State state = thread.getState();
                return state == Thread.State.WAITING || state == Thread.State.TIMED_WAITING;
            }
            // A joined thread that has left the game's threads is ending: alive until its
            // joiners are told, it waits for nothing, and neither do they.
            return b.joined == null || listed(b.joined, threads, count);
        }
        switch (thread.getState()) {
            case RUNNABLE:
                return false;
            case BLOCKED:
                return depth < MONITOR_CHAIN && ownerWaits(thread, threads, count, depth);
            default:
                // Not started, ended, or waiting inside the platform's own classes.
                return true;
        }
    }

    private static boolean listed(Thread thread, Thread[] threads, int count) {
        for (int i = 0; i < count; i++) {
            if (threads[i] == thread) {
                return true;
            }
        }
        return false;
    }

    /** A thread blocked on a monitor waits as long as the monitor's owner does. */
    private boolean ownerWaits(Thread thread, Thread[] threads, int count, int depth) {
        ThreadInfo info = threadBean.getThreadInfo(thread.getId());
        if (info == null) {
            return true;
        }
        long owner = info.getLockOwnerId();
        for (int i = 0; i < count; i++) {
            if (threads[i].getId() == owner) {
                return waiting(threads[i], threads, count, depth + 1);
            }
        }
        return false;
    }
}
