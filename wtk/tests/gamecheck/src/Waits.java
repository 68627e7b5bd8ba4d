import javax.microedition.midlet.MIDlet;

/**
 * Times itself with sleep, a timed wait ended by a notification, a timed wait that runs out
 * and a join, and prints what it measured.
 */
public class Waits extends MIDlet implements Runnable {
    private final Object monitor = new Object();
    private long start;

    protected void startApp() {
        start = System.currentTimeMillis();
        Thread notifier = new Thread(this);
        notifier.start();
        try {
            synchronized (monitor) {
                monitor.wait(5000);
                report("notified", 250);
                monitor.wait(100);
                report("timed out", 350);
            }
            notifier.join();
            report("joined", 600);
            Thread.sleep(400);
            report("slept", 1000);
        } catch (InterruptedException e) {
            throw new RuntimeException("interrupted");
        }
        notifyDestroyed();
    }

    public void run() {
        try {
            Thread.sleep(250);
            synchronized (monitor) {
                monitor.notify();
            }
            Thread.sleep(350);
        } catch (InterruptedException e) {
            throw new RuntimeException("interrupted");
        }
    }

    private void report(String what, long expected) {
        long at = System.currentTimeMillis() - start;
        System.out.println(what + " at " + at + (at == expected ? "" : " (expected " + expected + ")"));
    }

    protected void pauseApp() {}

    protected void destroyApp(boolean unconditional) {}
}
