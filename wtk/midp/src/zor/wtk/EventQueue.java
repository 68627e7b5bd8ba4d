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
    /** Tasks posted and not yet begun. */
    private final AtomicInteger queued = new AtomicInteger();
    /** Whether the thread is in a task, which may itself wait for the game's clock. */
    private volatile boolean running;
    private final Thread thread;

    EventQueue(final Device device, ThreadGroup group) {
        thread = new Thread(group, () -> {
            final Runnable[] task = new Runnable[1];
            while (true) {
                try {
                    Clocks.current().await(() -> idle() && !running, () -> {
                        task[0] = tasks.take();
                        running = true;
                        queued.decrementAndGet();
                    });
                } catch (InterruptedException e) {
                    return;
                }
                try {
                    task[0].run();
                } catch (Throwable t) {
                    device.crash(t);
                } finally {
                    running = false;
                }
            }
        }, "MIDP events");
        thread.setDaemon(true);
        thread.start();
    }

    public void post(Runnable task) {
        queued.incrementAndGet();
        tasks.add(task);
    }

    /**
     * Whether every task posted so far has begun. A task under way that waits (a startApp
     * sleeping, say) leaves the game's time free to move.
     */
    public boolean idle() {
        return queued.get() == 0;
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
