package zor.wtk;

import java.awt.BorderLayout;
import java.awt.Color;
import java.awt.Dimension;
import java.awt.Graphics;
import java.awt.GraphicsEnvironment;
import java.awt.KeyboardFocusManager;
import java.awt.event.KeyEvent;
import java.awt.event.WindowAdapter;
import java.awt.event.WindowEvent;
import java.io.BufferedReader;
import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStreamReader;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.concurrent.CountDownLatch;
import java.util.jar.Attributes;
import java.util.jar.JarFile;
import java.util.jar.Manifest;
import javax.microedition.midlet.MIDlet;
import javax.swing.JComponent;
import javax.swing.JFrame;
import javax.swing.JLabel;
import javax.swing.SwingUtilities;
import javax.swing.Timer;
import zor.wtk.clock.Clocks;
import zor.wtk.clock.RealClock;
import zor.wtk.load.GameLoader;
import zor.wtk.media.MediaPlayer;
import zor.wtk.load.PhoneApi;

/**
 * Runs a MIDlet suite: in a window with a phone screen, or headless for a fixed time with
 * scripted keys, saving the last frame.
 */
public final class Emulator {
    private static final String USAGE = "usage: emulator [--scale 1..4] [--rms-dir DIR] JAR\n"
            + "       emulator --serve [--headless] [--scale 1..4] [--rms-dir DIR] JAR\n"
            + "       emulator --headless --time-ms T [--keys SCRIPT] [--screenshot [T:]FILE.png]...\n"
            + "                [--rms-dir DIR] JAR\n"
            + "       emulator --headless --serve-runs [--screen WxH]\n"
            + "keys: steps like 500:RIGHT+ 1500:RIGHT-\n"
            + "      (times in ms of the game's own clock, which moves only when the game waits;\n"
            + "      a screenshot T:FILE is taken at T, before the keys of T act, one without T at\n"
            + "      the end)\n"
            + "      (UP DOWN LEFT RIGHT FIRE SOFT1 SOFT2 0-9 STAR POUND, KEY-21 for a key code;\n"
            + "      INTERRUPT+ pauses the MIDlet as a call does, INTERRUPT- resumes it)\n"
            + "serve: each line \"run JAR\" on the standard input replaces the game by that of JAR,\n"
            + "      in the same window; \"emulator: first frame of JAR\" on the standard output\n"
            + "      tells that a game shows its first frame. Without a window the emulator ends\n"
            + "      when its input does.\n"
            + "serve-runs: each line on the standard input is a headless run: the file that gets its\n"
            + "      output, then the options and JAR of that run (no --screen), separated by tabs;\n"
            + "      \"emulator: run ended STATUS\" on the standard output tells its end, with the\n"
            + "      exit status a run of its own would have. Runs share this Java machine, one after\n"
            + "      the other, each on a fresh phone; the emulator ends when its input does.\n"
            + "phone, in every mode: --soft-keys commands|codes|codes:LEFT,RIGHT (full-screen\n"
            + "      canvases get the soft keys as key codes, -6,-7 unless given, not as commands);\n"
            + "      --screen WxH (240x320; phones also have 176x220, 128x160, 320x240);\n"
            + "      --late-full-screen (full-screen mode takes effect only once a canvas is shown)\n"
            + "exit status: 0 done, 1 the MIDlet failed, 2 it could not run or a screenshot failed,\n"
            + "      4 the game's engine caught a failure of its event code or data and ran on";
    private static final long DESTROY_WAIT_MS = 1000;
    /** How long the threads of a served run's game get to end once it is over. */
    private static final long THREADS_END_WAIT_NANOS = 2_000_000_000L;

    private boolean headless;
    private boolean serve;
    private boolean serveRuns;
    private long timeMillis = -1;

    private List<KeyScript.Step> keys = java.util.Collections.emptyList();
    private final List<HeadlessRun.Shot> shots = new ArrayList<HeadlessRun.Shot>();
    private int scale = 2;
    private File rmsDir;
    private File jar;
    /** The key codes of the soft keys on full-screen canvases; null: they fire commands. */
    private int[] softKeyCodes;
    private boolean lateFullScreen;
    /** The window and what closes it; none in a headless run. */
    private JFrame window;
    private JComponent screenView;
    private final CountDownLatch closed = new CountDownLatch(1);
    private volatile MidletRunner runner;

    private Emulator() {}

    /** The exit status of a run whose game told failures that its engine caught. */
    static final int CAUGHT_FAILURE_STATUS = 4;

    public static void main(String[] args) {
        CaughtFailures.watchErrorOutput();
        int status = new Emulator().run(args);
        if (status == 0 && CaughtFailures.count() > 0) {
            System.err.println("emulator: the game ran on after " + CaughtFailures.count()
                    + " failure(s) of its event code or data (see above)");
            status = CAUGHT_FAILURE_STATUS;
        }
        System.exit(status);
    }

    private int run(String[] args) {
        try {
            parse(args);
        } catch (IllegalArgumentException e) {
            System.err.println("emulator: " + e.getMessage());
            System.err.println(USAGE);
            return 2;
        }
        if (headless) {
            System.setProperty("java.awt.headless", "true");
        } else if (GraphicsEnvironment.isHeadless()) {
            System.err.println("emulator: no display to open a window on; use --headless");
            return 2;
        }
        if (serveRuns) {
            return serveRuns();
        }
        Class<?> midletClass;
        try {
            midletClass = loadSuite();
        } catch (IOException | ClassNotFoundException | IllegalStateException
                | GameLoader.Refused e) {
            System.err.println("emulator: " + e.getMessage());
            return 2;
        }
        configurePhone();
        Thread.setDefaultUncaughtExceptionHandler((thread, e) -> {
            Device device = Device.get();
            // A thread of a game that has been replaced fails in the background, not the
            // game on the screen.
            if (!serve || device.threads.parentOf(thread.getThreadGroup())) {
                device.crash(e);
            } else {
                e.printStackTrace();
            }
        });
        if (serve && headless) {
            start(midletClass);
            Serving.listen(this::switchTo, closed::countDown);
            return awaitClosed();
        }
        return headless ? new HeadlessRun(timeMillis, keys, shots).run(midletClass)
                        : runWindow(midletClass);
    }

    private void parse(String[] args) {
        for (int i = 0; i < args.length; i++) {
            String a = args[i];
            if (a.equals("--headless")) {
                headless = true;
            } else if (a.equals("--late-full-screen")) {
                lateFullScreen = true;
            } else if (a.equals("--serve")) {
                serve = true;
            } else if (a.equals("--serve-runs")) {
                serveRuns = true;
            } else if (a.equals("--time-ms") || a.equals("--keys") || a.equals("--screenshot")
                    || a.equals("--scale") || a.equals("--rms-dir") || a.equals("--soft-keys")
                    || a.equals("--screen")) {
                if (i + 1 >= args.length) {
                    throw new IllegalArgumentException(a + " needs a value");
                }
                option(a, args[++i]);
            } else if (a.startsWith("--")) {
                throw new IllegalArgumentException("unknown option " + a);
            } else if (jar == null) {
                jar = new File(a);
            } else {
                throw new IllegalArgumentException("one JAR only");
            }
        }
        if (serveRuns) {
            if (!headless || serve || jar != null || timeMillis >= 0 || !keys.isEmpty()
                    || !shots.isEmpty()) {
                throw new IllegalArgumentException(
                        "--serve-runs takes --headless and the phone's options, no JAR");
            }
            return;
        }
        if (jar == null) {
            throw new IllegalArgumentException("no JAR given");
        }
        if (serve && (timeMillis >= 0 || !keys.isEmpty() || !shots.isEmpty())) {
            throw new IllegalArgumentException("--serve takes no --time-ms, --keys or --screenshot");
        }
        if (headless && !serve && timeMillis < 0
                && shots.stream().allMatch(s -> s.atMillis < 0)) {
            throw new IllegalArgumentException("--headless needs --time-ms or a timed screenshot");
        }
    }

    private void option(String name, String value) {
        switch (name) {
            case "--time-ms": timeMillis = number(name, value, 0, Integer.MAX_VALUE); break;
            case "--keys": keys = KeyScript.parse(value); break;
            case "--screenshot": shots.add(HeadlessRun.Shot.parse(value)); break;
            case "--scale": scale = (int) number(name, value, 1, 4); break;
            case "--soft-keys": softKeys(value); break;
            case "--screen": screen(value); break;
            default: rmsDir = new File(value); break;
        }
    }

    /** The screen's size, set before the device is made. */
    private static void screen(String value) {
        if (!value.matches("[0-9]{2,4}x[0-9]{2,4}")) {
            throw new IllegalArgumentException("--screen takes WIDTHxHEIGHT, not " + value);
        }
        String[] size = value.split("x");
        long w = number("--screen", size[0], 64, 1024);
        long h = number("--screen", size[1], 64, 1024);
        System.setProperty(Device.SCREEN_PROPERTY, w + "x" + h);
    }

    /** "commands" (the default), "codes" (-6 and -7) or "codes:LEFT,RIGHT". */
    private void softKeys(String value) {
        if (value.equals("commands")) {
            softKeyCodes = null;
            return;
        }
        if (value.equals("codes")) {
            softKeyCodes = new int[] {-6, -7};
            return;
        }
        String[] codes = value.startsWith("codes:") ? value.substring(6).split(",") : new String[0];
        if (codes.length == 2) {
            try {
                softKeyCodes = new int[] {
                        Integer.parseInt(codes[0].trim()), Integer.parseInt(codes[1].trim())};
                return;
            } catch (NumberFormatException e) {
                // Reported below.
            }
        }
        throw new IllegalArgumentException(
                "--soft-keys takes commands, codes or codes:LEFT,RIGHT, not " + value);
    }

    private static long number(String name, String value, long min, long max) {
        try {
            long n = Long.parseLong(value);
            if (n >= min && n <= max) {
                return n;
            }
        } catch (NumberFormatException e) {
            // Reported below.
        }
        throw new IllegalArgumentException(name + " takes a number from " + min + " to " + max);
    }

    /** Reads the manifest, installs the suite and finds the class of MIDlet-1. */
    private Class<?> loadSuite() throws IOException, ClassNotFoundException, GameLoader.Refused {
        if (!jar.isFile()) {
            throw new IllegalStateException("no such file: " + jar);
        }
        Map<String, String> attributes = new HashMap<String, String>();
        try (JarFile file = new JarFile(jar)) {
            Manifest manifest = file.getManifest();
            if (manifest == null) {
                throw new IllegalStateException(jar + " has no manifest");
            }
            for (Map.Entry<Object, Object> e : manifest.getMainAttributes().entrySet()) {
                attributes.put(((Attributes.Name) e.getKey()).toString(), (String) e.getValue());
            }
        }
        String midlet1 = attributes.get("MIDlet-1");
        String[] fields = midlet1 == null ? new String[0] : midlet1.split(",", -1);
        if (fields.length != 3 || fields[2].trim().isEmpty()) {
            throw new IllegalStateException("the manifest of " + jar
                    + " needs MIDlet-1: name, icon, class (found " + midlet1 + ")");
        }
        String className = fields[2].trim();
        GameLoader loader = new GameLoader(jar, PhoneApi.installed());
        loader.checkAll();
        String suiteId = attributes.getOrDefault("MIDlet-Vendor", "") + "_"
                + attributes.getOrDefault("MIDlet-Name", jar.getName());
        Suite.install(new Suite(
                attributes, loader, rmsDir != null ? rmsDir : Suite.defaultRecordFolder(suiteId)));
        Class<?> midletClass;
        try {
            midletClass = Class.forName(className, false, loader);
        } catch (ClassNotFoundException e) {
            throw new ClassNotFoundException("the MIDlet class " + className + " is not in " + jar);
        }
        if (!MIDlet.class.isAssignableFrom(midletClass)) {
            throw new IllegalStateException(className + " is not a MIDlet");
        }
        return midletClass;
    }

    /** destroyApp gets a moment; a MIDlet that hangs in it is not waited for. */
    private static void destroyWithin(MidletRunner runner) {
        Thread destroyer = new Thread(runner::destroy, "destroy");
        destroyer.setDaemon(true);
        destroyer.start();
        try {
            destroyer.join(DESTROY_WAIT_MS);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    /**
     * Headless runs, one for each line of the standard input, in this Java machine: a test
     * program that plays many games saves a Java machine's start and warm-up for each. Each run
     * gets a fresh phone, class loader and record stores, as in a serving emulator, and the
     * machine's clock until its own starts. When the threads of a run's game outlive it, the
     * emulator ends (status 3), so that no later run shares the machine with them.
     */
    private int serveRuns() {
        final PrintStream replies = System.out;
        final PrintStream errors = System.err;
        Thread.setDefaultUncaughtExceptionHandler((thread, e) -> {
            Device device = Device.get();
            if (device.threads.parentOf(thread.getThreadGroup())) {
                device.crash(e);
            } else {
                e.printStackTrace(errors);
            }
        });
        try (BufferedReader in = new BufferedReader(
                     new InputStreamReader(System.in, StandardCharsets.UTF_8))) {
            for (String line; (line = in.readLine()) != null;) {
                if (line.trim().isEmpty()) {
                    continue;
                }
                String[] fields = line.split("\t", -1);
                int status;
                try (PrintStream output = new PrintStream(
                             new FileOutputStream(fields[0]), true)) {
                    System.setOut(output);
                    System.setErr(output);
                    status = servedRun(Arrays.copyOfRange(fields, 1, fields.length));
                } catch (IOException e) {
                    errors.println("emulator: cannot write " + fields[0] + ": " + e.getMessage());
                    status = 2;
                } finally {
                    System.setOut(replies);
                    System.setErr(errors);
                }
                boolean clean = freshPhone();
                replies.println("emulator: run ended " + status);
                replies.flush();
                if (!clean) {
                    errors.println("emulator: the threads of a game outlived its run");
                    return 3;
                }
            }
        } catch (IOException e) {
            errors.println("emulator: the command input failed: " + e.getMessage());
            return 1;
        }
        return 0;
    }

    /** One run of serveRuns(), with the exit status a run of its own would have. */
    private static int servedRun(String[] args) {
        Emulator run = new Emulator();
        run.headless = true;
        try {
            if (Arrays.asList(args).contains("--screen")) {
                throw new IllegalArgumentException("a served run has the emulator's screen");
            }
            run.parse(args);
            if (run.serve || run.serveRuns) {
                throw new IllegalArgumentException("a served run serves nothing");
            }
        } catch (IllegalArgumentException e) {
            System.err.println("emulator: " + e.getMessage());
            return 2;
        }
        Class<?> midletClass;
        try {
            midletClass = run.loadSuite();
        } catch (IOException | ClassNotFoundException | IllegalStateException
                | GameLoader.Refused e) {
            System.err.println("emulator: " + e.getMessage());
            return 2;
        }
        run.configurePhone();
        return new HeadlessRun(run.timeMillis, run.keys, run.shots).run(midletClass);
    }

    /**
     * Puts a new phone in place of the last run's, on the machine's clock, as a Java machine
     * of its own would start. Returns whether the last game's threads have all ended.
     */
    private static boolean freshPhone() {
        Device old = Device.get();
        ClassLoader oldLoader = Suite.current().loader();
        MediaPlayer.closeAll();
        Clocks.install(new RealClock());
        Device.replace();
        Access.newGame();
        if (oldLoader instanceof GameLoader) {
            ((GameLoader) oldLoader).close();
        }
        long deadline = System.nanoTime() + THREADS_END_WAIT_NANOS;
        while (old.threads.activeCount() > 0) {
            if (System.nanoTime() > deadline) {
                return false;
            }
            try {
                Thread.sleep(5);
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
                return false;
            }
        }
        return true;
    }

    private int runWindow(final Class<?> midletClass) {
        SwingUtilities.invokeLater(() -> {
            final JFrame frame = new JFrame();
            JComponent screen = new ScreenView(scale);
            frame.getContentPane().setBackground(Color.DARK_GRAY);
            frame.getContentPane().add(screen, BorderLayout.CENTER);
            JLabel legend = new JLabel("<html>Стрелки: направления &nbsp; Enter, пробел: огонь"
                    + "<br>0-9, *, #: цифры телефона &nbsp; F1, F2: левая и правая софт-клавиши"
                    + "</html>");
            legend.setForeground(Color.WHITE);
            legend.setBorder(javax.swing.BorderFactory.createEmptyBorder(6, 8, 6, 8));
            frame.getContentPane().add(legend, BorderLayout.SOUTH);
            frame.setDefaultCloseOperation(JFrame.DO_NOTHING_ON_CLOSE);
            frame.addWindowListener(new WindowAdapter() {
                public void windowClosing(WindowEvent e) {
                    frame.dispose();
                    closed.countDown();
                }
            });
            KeyboardFocusManager.getCurrentKeyboardFocusManager().addKeyEventDispatcher(
                    new PhoneKeys());
            window = frame;
            screenView = screen;
            start(midletClass);
            frame.pack();
            frame.setResizable(false);
            frame.setLocationRelativeTo(null);
            frame.setVisible(true);
        });
        if (serve) {
            Serving.listen(this::switchTo, null);
        }
        return awaitClosed();
    }

    /** Waits until the window closes (or a served headless run's input ends). */
    private int awaitClosed() {
        try {
            closed.await();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
        MidletRunner last = runner;
        if (last != null && Device.get().failure() == null) {
            destroyWithin(last);
        }
        return Device.get().failure() == null ? 0 : 1;
    }

    /**
     * Gives the phone the options of the command line, and the mapping beside the game's
     * archive for telling its failures.
     */
    private void configurePhone() {
        Device device = Device.get();
        device.setSoftKeyCodes(softKeyCodes);
        device.setLateFullScreen(lateFullScreen);
        final File mapping = Retrace.mappingOf(jar);
        device.setTraceFilter(mapping == null ? null : trace -> Retrace.retrace(trace, mapping));
    }

    /** Launches the game on the phone, shown in the window when there is one. */
    private void start(Class<?> midletClass) {
        Device device = Device.get();
        if (window != null) {
            String name = Suite.current().attribute("MIDlet-Name");
            window.setTitle(name == null ? jar.getName() : name);
            device.setPresenter(screenView::repaint);
            device.setEndListener(failure -> {
                if (failure == null) {
                    SwingUtilities.invokeLater(() -> {
                        window.dispose();
                        closed.countDown();
                    });
                }
            });
            screenView.repaint();
        }
        runner = MidletRunner.launch(midletClass);
        if (serve) {
            Serving.reportFirstFrame(device, jar);
        }
    }

    /**
     * Ends the running game and starts the one in `next` in its place, on a fresh phone: a new
     * class loader, display, event thread and record stores.
     */
    private synchronized void switchTo(File next) {
        MidletRunner old = runner;
        Device.get().setEndListener(null);
        if (old != null && Device.get().failure() == null) {
            destroyWithin(old);
        }
        runner = null;
        ClassLoader oldLoader = Suite.current().loader();
        MediaPlayer.closeAll();
        Device.replace();
        Access.newGame();
        if (oldLoader instanceof GameLoader) {
            ((GameLoader) oldLoader).close();
        }
        jar = next;
        configurePhone();
        final Class<?> midletClass;
        try {
            midletClass = loadSuite();
        } catch (IOException | ClassNotFoundException | IllegalStateException
                | GameLoader.Refused e) {
            System.err.println("emulator: " + e.getMessage());
            System.out.println("emulator: cannot run " + next);
            return;
        }
        if (window != null) {
            SwingUtilities.invokeLater(() -> start(midletClass));
        } else {
            start(midletClass);
        }
    }

    /** The phone screen, enlarged pixel for pixel. */
    private static final class ScreenView extends JComponent {
        private final int scale;

        ScreenView(int scale) {
            this.scale = scale;
            setPreferredSize(new Dimension(Device.WIDTH * scale, Device.HEIGHT * scale));
        }

        protected void paintComponent(final Graphics g) {
            Device.get().withScreen(s
                    -> g.drawImage(
                            s.image, 0, 0, Device.WIDTH * scale, Device.HEIGHT * scale, null));
        }
    }

    /**
     * Turns desktop keys into phone keys. The desktop repeats a held key (as presses, or as
     * release-press pairs); a held key must stay one press, so repeats become keyRepeated and a
     * release counts only when no press follows at once.
     */
    private static final class PhoneKeys implements java.awt.KeyEventDispatcher {
        private static final int RELEASE_DELAY_MS = 40;
        /** Phone key of each desktop key that is down, by desktop key code. */
        private final Map<Integer, Integer> held = new HashMap<Integer, Integer>();
        private final Map<Integer, Timer> pendingRelease = new HashMap<Integer, Timer>();

        public boolean dispatchKeyEvent(KeyEvent e) {
            Device device = Device.get();
            if (e.getID() == KeyEvent.KEY_TYPED) {
                device.charTyped(e.getKeyChar());
                return false;
            }
            final Integer desktop = e.getKeyCode();
            if (e.getID() == KeyEvent.KEY_PRESSED) {
                Timer release = pendingRelease.remove(desktop);
                if (release != null) {
                    release.stop();
                }
                Integer phone = held.get(desktop);
                if (phone != null) {
                    device.keyInput(phone, Access.KEY_REPEATED);
                    return true;
                }
                phone = phoneKey(e);
                if (phone == null) {
                    return false;
                }
                held.put(desktop, phone);
                device.keyInput(phone, Access.KEY_PRESSED);
                return true;
            }
            if (e.getID() == KeyEvent.KEY_RELEASED && held.containsKey(desktop)) {
                Timer release = new Timer(RELEASE_DELAY_MS, event -> {
                    pendingRelease.remove(desktop);
                    Integer phone = held.remove(desktop);
                    if (phone != null) {
                        Device.get().keyInput(phone, Access.KEY_RELEASED);
                    }
                });
                release.setRepeats(false);
                pendingRelease.put(desktop, release);
                release.start();
                return true;
            }
            return false;
        }

        private static Integer phoneKey(KeyEvent e) {
            char c = e.getKeyChar();
            if (c == '*' || c == '#') {
                return (int) c;
            }
            int code = e.getKeyCode();
            if (code >= KeyEvent.VK_0 && code <= KeyEvent.VK_9) {
                return '0' + code - KeyEvent.VK_0;
            }
            if (code >= KeyEvent.VK_NUMPAD0 && code <= KeyEvent.VK_NUMPAD9) {
                return '0' + code - KeyEvent.VK_NUMPAD0;
            }
            switch (code) {
                case KeyEvent.VK_UP: return -1;
                case KeyEvent.VK_DOWN: return -2;
                case KeyEvent.VK_LEFT: return -3;
                case KeyEvent.VK_RIGHT: return -4;
                case KeyEvent.VK_ENTER:
                case KeyEvent.VK_SPACE: return -5;
                case KeyEvent.VK_F1: return -6;
                case KeyEvent.VK_F2: return -7;
                case KeyEvent.VK_MULTIPLY: return 42;
                case KeyEvent.VK_NUMBER_SIGN: return 35;
                default: return null;
            }
        }
    }
}
