package zor.wtk;

import java.io.BufferedReader;
import java.io.File;
import java.io.IOException;
import java.io.InputStreamReader;
import java.nio.charset.StandardCharsets;
import java.util.function.Consumer;

/**
 * The control channel of a serving emulator: each line "run JAR" on its standard input hands
 * it the next game; a line on its standard output tells when a game shows its first frame.
 */
final class Serving {
    private static final long FIRST_FRAME_WAIT_MILLIS = 60000;

    private Serving() {}

    /** Reads commands on a thread of its own; `inputEnded` (if any) runs at the end of input. */
    static void listen(final Consumer<File> run, final Runnable inputEnded) {
        Thread reader = new Thread(() -> {
            try (BufferedReader in = new BufferedReader(
                         new InputStreamReader(System.in, StandardCharsets.UTF_8))) {
                for (String line; (line = in.readLine()) != null;) {
                    if (line.startsWith("run ") && line.length() > 4) {
                        run.accept(new File(line.substring(4)));
                    } else if (!line.trim().isEmpty()) {
                        System.err.println("emulator: unknown command: " + line);
                    }
                }
            } catch (IOException e) {
                System.err.println("emulator: the command input failed: " + e.getMessage());
            }
            if (inputEnded != null) {
                inputEnded.run();
            }
        }, "commands");
        reader.setDaemon(true);
        reader.start();
    }

    /** Says on the standard output when the game on `device` shows its first frame. */
    static void reportFirstFrame(final Device device, final File jar) {
        Thread watcher = new Thread(() -> {
            try {
                if (!device.awaitFirstFrame(FIRST_FRAME_WAIT_MILLIS)) {
                    return;
                }
            } catch (InterruptedException e) {
                return;
            }
            System.out.println(device.failure() == null ? "emulator: first frame of " + jar
                                                        : "emulator: the game failed: " + jar);
            System.out.flush();
        }, "first frame");
        watcher.setDaemon(true);
        watcher.start();
    }
}
