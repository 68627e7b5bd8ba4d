package zor.wtk.clock;

import java.util.Timer;
import java.util.TimerTask;
import java.util.function.BooleanSupplier;

/** The machine's own time. */
public final class RealClock implements Clock {
    private Timer timer;

    public long currentTimeMillis() {
        return System.currentTimeMillis();
    }

    public void sleep(long millis) throws InterruptedException {
        Thread.sleep(millis);
    }

    public void wait(Object monitor, long millis) throws InterruptedException {
        monitor.wait(millis);
    }

    public void notify(Object monitor, boolean all) {
        if (all) {
            monitor.notifyAll();
        } else {
            monitor.notify();
        }
    }

    public void join(Thread thread) throws InterruptedException {
        thread.join();
    }

    public void await(BooleanSupplier blocked, Interruptible waiting) throws InterruptedException {
        waiting.run();
    }

    public synchronized void schedule(long delayMillis, final Runnable task) {
        if (timer == null) {
            timer = new Timer("clock", true);
        }
        timer.schedule(new TimerTask() {
            public void run() {
                task.run();
            }
        }, delayMillis);
    }
}
