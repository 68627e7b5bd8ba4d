package zor.wtk;

import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.atomic.AtomicBoolean;
import javax.imageio.ImageIO;
import zor.wtk.clock.Clocks;
import zor.wtk.clock.VirtualClock;

/**
 * A run without a window on the game's own clock: time moves only when the game waits, so
 * scripted keys and screenshots happen at exact moments of the game's time, and the run takes
 * as long as the processor needs, not as long as the game's time.
 */
final class HeadlessRun {
    /** A screenshot at a moment of the run, or at its end. */
    static final class Shot {
        static final long AT_END = -1;
        final long atMillis;
        final File file;

        Shot(long atMillis, File file) {
            this.atMillis = atMillis;
            this.file = file;
        }

        /** "FILE" is taken at the end of the run, "T:FILE" at T milliseconds. */
        static Shot parse(String value) {
            int colon = value.indexOf(':');
            if (colon > 0 && value.substring(0, colon).matches("[0-9]{1,10}")) {
                return new Shot(Long.parseLong(value.substring(0, colon)),
                        new File(value.substring(colon + 1)));
            }
            return new Shot(AT_END, new File(value));
        }
    }

    /** How much game time destroyApp gets at the end. */
    private static final long DESTROY_WAIT_MILLIS = 1000;

    private final long timeMillis;
    private final List<KeyScript.Step> keys;
    private final List<Shot> shots;

    /** `timeMillis` -1: until the last screenshot. */
    HeadlessRun(long timeMillis, List<KeyScript.Step> keys, List<Shot> shots) {
        this.keys = keys;
        this.shots = new ArrayList<Shot>(shots);
        long end = Math.max(timeMillis, 0);
        for (Shot shot : shots) {
            end = Math.max(end, shot.atMillis);
        }
        this.timeMillis = end;
        this.shots.sort((a, b) -> Long.compare(at(a), at(b)));
    }

    private long at(Shot shot) {
        return shot.atMillis == Shot.AT_END ? timeMillis : shot.atMillis;
    }

    /** Runs the MIDlet; the exit code: 0 done, 1 the MIDlet failed, 2 a screenshot failed. */
    int run(Class<?> midletClass) {
        final Device device = Device.get();
        VirtualClock clock = new VirtualClock(device.threads, device.events::idle);
        Clocks.install(clock);
        final AtomicBoolean ended = new AtomicBoolean();
        device.setEndListener(failure -> ended.set(true));
        MidletRunner runner = MidletRunner.launch(midletClass);
        boolean shotsSaved = true;
        try {
            // The game's time starts with the MIDlet: a slow start of the machine costs none.
            long start = clock.now();
            int nextKey = 0;
            int nextShot = 0;
            while (!ended.get()) {
                long shotAt = nextShot < shots.size() ? at(shots.get(nextShot)) : Long.MAX_VALUE;
                long keyAt = nextKey < keys.size() && keys.get(nextKey).atMillis < timeMillis
                        ? keys.get(nextKey).atMillis : Long.MAX_VALUE;
                long next = Math.min(Math.min(shotAt, keyAt), timeMillis);
                clock.runUntil(start + next, ended::get);
                if (ended.get()) {
                    break;
                }
                // At one moment the screen is taken before the keys of that moment act.
                if (shotAt == next) {
                    shotsSaved &= save(device, shots.get(nextShot++).file);
                } else if (keyAt == next) {
                    press(device, runner, keys.get(nextKey++));
                } else {
                    break;
                }
            }
            if (ended.get() && device.failure() == null) {
                System.out.println("emulator: the MIDlet ended itself at "
                        + (clock.now() - start) + " ms");
            }
            // A MIDlet that ended leaves its last screen for the screenshots still due.
            while (nextShot < shots.size()) {
                shotsSaved &= save(device, shots.get(nextShot++).file);
            }
            if (!shotsSaved) {
                return 2;
            }
            if (device.failure() != null) {
                return 1;
            }
            final AtomicBoolean destroyed = new AtomicBoolean();
            runner.destroyThen(() -> destroyed.set(true));
            clock.runUntil(clock.now() + DESTROY_WAIT_MILLIS, destroyed::get);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
        return device.failure() == null ? 0 : 1;
    }

    private static void press(Device device, MidletRunner runner, KeyScript.Step step) {
        if (step.keyCode == KeyScript.INTERRUPTION) {
            if (step.pressed) {
                runner.interrupt();
            } else {
                runner.resume();
            }
        } else {
            device.keyInput(step.keyCode, step.pressed ? Access.KEY_PRESSED : Access.KEY_RELEASED);
        }
    }

    private static boolean save(Device device, File file) {
        final BufferedImage copy =
                new BufferedImage(Device.WIDTH, Device.HEIGHT, BufferedImage.TYPE_INT_RGB);
        device.withScreen(screen -> copy.getGraphics().drawImage(screen.image, 0, 0, null));
        try {
            if (!ImageIO.write(copy, "png", file)) {
                throw new IOException("no PNG writer");
            }
            return true;
        } catch (IOException e) {
            System.err.println("emulator: cannot write " + file + ": " + e.getMessage());
            return false;
        }
    }
}
