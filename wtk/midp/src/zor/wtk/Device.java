package zor.wtk;

import java.awt.Color;
import java.awt.FontMetrics;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.io.PrintWriter;
import java.io.StringWriter;
import java.util.ArrayList;
import java.util.List;

/**
 * The phone: a screen of 240 x 320 unless the system property zor.wtk.screen ("176x220") says
 * otherwise, the event thread, and what happens when the game fails or ends. One per process,
 * as one MIDlet runs at a time.
 */
public final class Device {
    /** The system property that sets the screen's size before the device is made. */
    public static final String SCREEN_PROPERTY = "zor.wtk.screen";
    public static final int WIDTH = screenSize(0);
    public static final int HEIGHT = screenSize(1);

    /** Listens for the end of the game: a failure (with its cause) or notifyDestroyed (null). */
    public interface EndListener {
        void ended(Throwable failure);
    }

    private static Device instance;

    /** What the user sees; guarded by itself. */
    private final Pixmap screen = new Pixmap(WIDTH, HEIGHT, false);
    /** Every thread that runs the game's code: the event thread and those the game starts. */
    public final ThreadGroup threads = new ThreadGroup("MIDlet");
    public final EventQueue events;
    private volatile Runnable presenter;
    private volatile EndListener endListener;
    private Throwable failure;
    /** The codes full-screen canvases get for the soft keys instead of commands; null: commands. */
    private volatile int[] softKeyCodes;
    private volatile boolean lateFullScreen;
    /** Rewrites the stack trace of a failure before it is shown; null leaves it as it is. */
    private volatile java.util.function.UnaryOperator<String> traceFilter;

    /**
     * Width (0) or height (1) of the screen of the property "WxH": each 64 to 1024 pixels,
     * else 240 x 320.
     */
    private static int screenSize(int which) {
        String[] size = System.getProperty(SCREEN_PROPERTY, "240x320").split("x");
        try {
            int w = Integer.parseInt(size[0]);
            int h = Integer.parseInt(size[1]);
            if (size.length == 2 && w >= 64 && w <= 1024 && h >= 64 && h <= 1024) {
                return which == 0 ? w : h;
            }
        } catch (RuntimeException e) {
            // The usual phone, below.
        }
        return which == 0 ? 240 : 320;
    }

    private Device() {
        screen.fill(0xFFFFFF);
        events = new EventQueue(this, threads);
    }

    private final java.util.concurrent.CountDownLatch firstFrame =
            new java.util.concurrent.CountDownLatch(1);

    public static synchronized Device get() {
        if (instance == null) {
            instance = new Device();
        }
        return instance;
    }

    /**
     * Puts a new phone in place of this one for the next game: a blank screen, a new event
     * thread, no listeners. The old game's threads are interrupted, so that those that sleep
     * notice that their game is over.
     */
    public static synchronized Device replace() {
        if (instance != null) {
            instance.endListener = null;
            instance.presenter = null;
            instance.events.stop();
            instance.threads.interrupt();
        }
        instance = new Device();
        return instance;
    }

    /** Called after every change of the screen, from any thread (the window repaints). */
    public void setPresenter(Runnable presenter) {
        this.presenter = presenter;
    }

    /**
     * Waits until the MIDlet has shown its first frame, at most the given time. Scripted
     * keys and the run time count from then, so that a slow start of the JVM on a busy
     * machine does not swallow the first keys.
     */
    public boolean awaitFirstFrame(long millis) throws InterruptedException {
        return firstFrame.await(millis, java.util.concurrent.TimeUnit.MILLISECONDS);
    }

    public void setEndListener(EndListener listener) {
        endListener = listener;
    }

    /** Copies a region of a composed frame to the screen, unless a failure is being shown. */
    public void publish(Pixmap frame, int x, int y, int width, int height) {
        int x0 = Math.max(x, 0);
        int y0 = Math.max(y, 0);
        int x1 = Math.min(x + width, WIDTH);
        int y1 = Math.min(y + height, HEIGHT);
        if (x0 >= x1 || y0 >= y1) {
            return;
        }
        synchronized (screen) {
            if (failure != null) {
                return;
            }
            for (int row = y0; row < y1; row++) {
                System.arraycopy(
                        frame.data, row * WIDTH + x0, screen.data, row * WIDTH + x0, x1 - x0);
            }
        }
        firstFrame.countDown();
        present();
    }

    private void present() {
        Runnable p = presenter;
        if (p != null) {
            p.run();
        }
    }

    /** Runs the action with the screen held still, for drawing it or saving it. */
    public void withScreen(java.util.function.Consumer<Pixmap> action) {
        synchronized (screen) {
            action.accept(screen);
        }
    }

    /**
     * Full-screen canvases get the soft keys as these key codes {left, right}, not as their
     * commands; null gives them commands again.
     */
    public void setSoftKeyCodes(int[] leftAndRight) {
        softKeyCodes = leftAndRight == null ? null : leftAndRight.clone();
    }

    /**
     * Full-screen mode asked for before a canvas is shown takes effect only once it is shown, as
     * on phones that give a canvas its full-screen size late (sizeChanged follows).
     */
    public void setLateFullScreen(boolean late) {
        lateFullScreen = late;
    }

    public boolean lateFullScreen() {
        return lateFullScreen;
    }

    /** The codes of the left and right soft keys on full-screen canvases, or null for commands. */
    public int[] softKeyCodes() {
        return softKeyCodes;
    }

    public void keyInput(int keyCode, int kind) {
        Access.lcdui().keyEvent(keyCode, kind);
    }

    public void charTyped(char c) {
        Access.lcdui().charTyped(c);
    }

    public synchronized Throwable failure() {
        return failure;
    }

    /** A shrunk game's traces are told with the original names of its classes and methods. */
    public void setTraceFilter(java.util.function.UnaryOperator<String> filter) {
        traceFilter = filter;
    }

    /** The game threw: its trace goes to stderr, its message onto the frozen screen. */
    public void crash(Throwable t) {
        synchronized (screen) {
            if (failure != null) {
                return;
            }
            failure = t;
            StringWriter written = new StringWriter();
            t.printStackTrace(new PrintWriter(written));
            String trace = written.toString();
            java.util.function.UnaryOperator<String> filter = traceFilter;
            if (filter != null) {
                trace = filter.apply(trace);
            }
            System.err.println("Uncaught exception in the MIDlet:");
            System.err.print(trace);
            System.err.flush();
            drawFailure(trace);
        }
        firstFrame.countDown();
        present();
        EndListener listener = endListener;
        if (listener != null) {
            listener.ended(t);
        }
    }

    /** The MIDlet said notifyDestroyed. */
    public void destroyed() {
        firstFrame.countDown();
        EndListener listener = endListener;
        if (listener != null) {
            listener.ended(null);
        }
    }

    private void drawFailure(String trace) {
        Graphics2D g = screen.image.createGraphics();
        g.setRenderingHint(
                RenderingHints.KEY_TEXT_ANTIALIASING, RenderingHints.VALUE_TEXT_ANTIALIAS_ON);
        g.setColor(new Color(0x80, 0x10, 0x10));
        g.fillRect(0, 0, WIDTH, HEIGHT);
        g.setColor(Color.WHITE);
        g.setFont(new java.awt.Font(java.awt.Font.SANS_SERIF, java.awt.Font.BOLD, 13));
        FontMetrics fm = g.getFontMetrics();
        int y = 8 + fm.getAscent();
        g.drawString("Uncaught exception", 6, y);
        g.setFont(new java.awt.Font(java.awt.Font.SANS_SERIF, java.awt.Font.PLAIN, 11));
        fm = g.getFontMetrics();
        y += fm.getHeight() + 6;
        for (String line : wrap(trace.replace("\t", "  "), fm, WIDTH - 12)) {
            if (y > HEIGHT - 4) {
                break;
            }
            g.drawString(line, 6, y);
            y += fm.getHeight();
        }
        g.dispose();
    }

    private static List<String> wrap(String text, FontMetrics fm, int width) {
        List<String> lines = new ArrayList<>();
        for (String paragraph : text.split("\r?\n")) {
            StringBuilder line = new StringBuilder();
            for (int i = 0; i < paragraph.length(); i++) {
                char c = paragraph.charAt(i);
                if (fm.stringWidth(line.toString() + c) > width && line.length() > 0) {
                    lines.add(line.toString());
                    line.setLength(0);
                }
                line.append(c);
            }
            lines.add(line.toString());
        }
        return lines;
    }
}
