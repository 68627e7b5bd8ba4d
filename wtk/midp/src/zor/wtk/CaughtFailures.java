package zor.wtk;

import java.io.FilterOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.io.PrintStream;

/**
 * Notices the failures that a game's engine catches and runs on after: the engine tells each on
 * the error output in a line "Level N: event code or data failed: ...". A run in which one came
 * has not gone as its game was made, so the emulator ends with a status of its own even though
 * the game went on.
 */
final class CaughtFailures extends FilterOutputStream {
    /** The part of the engine's line that tells a caught failure. */
    static final String MARK = ": event code or data failed: ";

    private static volatile int count;

    private final StringBuilder line = new StringBuilder();

    private CaughtFailures(OutputStream out) {
        super(out);
    }

    /** Puts the watch between everything written to System.err and the error output. */
    static void watchErrorOutput() {
        System.setErr(new PrintStream(new CaughtFailures(System.err), true));
    }

    /** How many caught failures the games have told so far. */
    static int count() {
        return count;
    }

    public synchronized void write(int b) throws IOException {
        out.write(b);
        scan(b);
    }

    public synchronized void write(byte[] bytes, int offset, int length) throws IOException {
        out.write(bytes, offset, length);
        for (int i = offset; i < offset + length; i++) {
            scan(bytes[i]);
        }
    }

    private void scan(int b) {
        if (b == '\n') {
            if (line.toString().startsWith("Level ") && line.indexOf(MARK) > 0) {
                count++;
            }
            line.setLength(0);
        } else if (line.length() < 200) {
            line.append((char) (b & 0xFF));
        }
    }
}
