package zor.wtk;

import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicInteger;
import zor.wtk.clock.Clocks;

/**
 * The one thread that delivers lifecycle calls, key events, paints and serial calls to the
 * MIDlet, one at a time. Whatever a task throws is reported as the game's failure.
 */
public final class EventQueue {
    private final LinkedBlockingQueue<Runnable> tasks = new LinkedBlockingQueue<>();
    /** Tasks posted and not yet finished. */
    private final AtomicInteger pending = new AtomicInteger();
    private final Thread thread;

    EventQueue(final Device device, ThreadGroup group) {
        thread = new Thread(group, () -> {
            final Runnable[] task = new Runnable[1];
            while (true) {
                try {
                    Clocks.current().await(this::idle, () -> task[0] = tasks.take());
                } catch (InterruptedException e) {
                    return;
                }
                try {
                    task[0].run();
                } catch (Throwable t) {
                    device.crash(t);
                } finally {
                    pending.decrementAndGet();
                }
            }
        }, "MIDP events");
        thread.setDaemon(true);
        thread.start();
    }

    public void post(Runnable task) {
        pending.incrementAndGet();
        tasks.add(task);
    }

    /** Whether every task posted so far has been run. */
    public boolean idle() {
        return pending.get() == 0;
    }

    /** Ends the thread; tasks still queued are dropped. */
    void stop() {
        thread.interrupt();
    }

    public boolean isEventThread() {
        return Thread.currentThread() == thread;
    }

    /** Runs the task on the event thread and waits for it; runs it at once on that thread. */
    public void invokeAndWait(Runnable task) {
        if (isEventThread()) {
            task.run();
            return;
        }
        final Object done = new Object();
        final AtomicBoolean finished = new AtomicBoolean();
        post(() -> {
            try {
                task.run();
            } finally {
                synchronized (done) {
                    finished.set(true);
                    done.notifyAll();
                }
            }
        });
        try {
            Clocks.current().await(() -> !finished.get(), () -> {
                synchronized (done) {
                    while (!finished.get()) {
                        done.wait();
                    }
                }
            });
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }
}
