package zor.tools;

import java.io.BufferedInputStream;
import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.FileOutputStream;
import java.io.FileDescriptor;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.io.PrintStream;
import java.io.PrintWriter;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.util.Map;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

import org.eclipse.jdt.core.compiler.CompilationProgress;
import org.eclipse.jdt.internal.compiler.batch.Main;

/**
 * The studio's build service: one JVM, a child of the studio, that runs the compiler (ecj), the
 * preverifier and the archiver in-process for the command lines the studio would otherwise give
 * to a shell. It talks only over its standard input and output and ends when its input closes.
 *
 * <p>Requests, on standard input: {@code R ID COUNT\n} followed by COUNT fields, each
 * {@code LENGTH\n} and that many bytes of UTF-8: the working folder, then the words of the
 * command line (the program first); {@code C ID\n} cancels the step ID. Replies, on standard
 * output: {@code H 1\n} once ready; {@code O ID LENGTH\n} and
 * {@code E ID LENGTH\n} with bytes the step printed on its standard output or error;
 * {@code X ID STATUS\n} when it has ended; {@code U ID\n} when the service cannot run it
 * (another program, or another working folder), so the studio runs it in a shell. Steps run one
 * after the other, in the order sent. The program is the one the shell would find: the system's
 * ecj, or the preverifier or the archiver of this toolkit.
 */
public final class BuildService {
    private static final int ecjFailureStatus = 255;

    private final OutputStream replies;
    private final String folder;
    private final Map<String, Tool> tools;
    private final ExecutorService worker = Executors.newSingleThreadExecutor(runnable -> {
        Thread thread = new Thread(runnable, "build step");
        thread.setDaemon(true);
        return thread;
    });
    private volatile int cancelled;

    private interface Tool {
        int run(String[] args, PrintStream out, PrintStream err, int step);
    }

    private BuildService(OutputStream replies) throws IOException {
        this.replies = replies;
        folder = new File("").getCanonicalPath();
        tools = Map.of(
                canonical(System.getProperty("zor.ecj")), this::compile,
                canonical(toolkitBin() + "/archive"),
                (args, out, err, step) -> Archive.run(args, out, err),
                canonical(toolkitBin() + "/preverify"),
                (args, out, err, step) -> Preverify.run(args, out, err));
    }

    public static void main(String[] args) throws IOException {
        OutputStream replies = new FileOutputStream(FileDescriptor.out);
        InputStream requests = new BufferedInputStream(System.in);
        // Nothing a tool prints may reach the protocol, and no tool may read the requests.
        System.setIn(InputStream.nullInputStream());
        BuildService service = new BuildService(replies);
        service.reply("H 1\n".getBytes(StandardCharsets.US_ASCII));
        service.serve(requests);
        // The studio has gone: a step still running is of no use to anyone.
        Runtime.getRuntime().halt(0);
    }

    private void serve(InputStream requests) throws IOException {
        for (;;) {
            String header = readLine(requests);
            if (header == null)
                return;
            String[] fields = header.split(" ");
            if (fields[0].equals("C")) {
                cancelled = Integer.parseInt(fields[1]);
                continue;
            }
            int step = Integer.parseInt(fields[1]);
            int count = Integer.parseInt(fields[2]);
            String[] words = new String[count];
            for (int i = 0; i < count; ++i) {
                String length = readLine(requests);
                if (length == null)
                    return;
                byte[] bytes = requests.readNBytes(Integer.parseInt(length));
                words[i] = new String(bytes, StandardCharsets.UTF_8);
            }
            worker.execute(() -> runStep(step, words));
        }
    }

    private void runStep(int step, String[] words) {
        Tool tool = words.length >= 2 && words[0].equals(folder) ? tools.get(resolve(words[1]))
                                                                  : null;
        if (tool == null) {
            reply(("U " + step + "\n").getBytes(StandardCharsets.US_ASCII));
            return;
        }
        String[] args = new String[words.length - 2];
        System.arraycopy(words, 2, args, 0, args.length);
        PrintStream out = new PrintStream(new Channel('O', step), true, StandardCharsets.UTF_8);
        PrintStream err = new PrintStream(new Channel('E', step), true, StandardCharsets.UTF_8);
        PrintStream systemOut = System.out;
        PrintStream systemErr = System.err;
        System.setOut(out);
        System.setErr(err);
        int status;
        try {
            status = tool.run(args, out, err, step);
        } catch (Throwable error) {
            error.printStackTrace(err);
            status = 1;
        } finally {
            out.flush();
            err.flush();
            System.setOut(systemOut);
            System.setErr(systemErr);
        }
        reply(("X " + step + " " + status + "\n").getBytes(StandardCharsets.US_ASCII));
    }

    private int compile(String[] args, PrintStream out, PrintStream err, int step) {
        CompilationProgress progress = new CompilationProgress() {
            @Override
            public void begin(int remainingWork) {}

            @Override
            public void done() {}

            @Override
            public boolean isCanceled() {
                return cancelled == step;
            }

            @Override
            public void setTaskName(String name) {}

            @Override
            public void worked(int workIncrement, int remainingWork) {}
        };
        PrintWriter outWriter = new PrintWriter(out, true);
        PrintWriter errWriter = new PrintWriter(err, true);
        boolean compiled = new Main(outWriter, errWriter, false, null, progress).compile(args);
        outWriter.flush();
        errWriter.flush();
        return compiled ? 0 : ecjFailureStatus;
    }

    /** The program a command line names, found as the shell finds it. */
    private static String resolve(String program) {
        if (program.contains("/"))
            return canonical(program);
        String path = System.getenv().getOrDefault("PATH", "");
        for (String folder : path.split(":", -1)) {
            File candidate = new File(folder.isEmpty() ? "." : folder, program);
            if (candidate.isFile() && candidate.canExecute())
                return canonical(candidate.getPath());
        }
        return "";
    }

    private static String canonical(String path) {
        try {
            return new File(path).getCanonicalPath();
        } catch (IOException error) {
            return path;
        }
    }

    private static String toolkitBin() throws IOException {
        try {
            Path jar = Path.of(BuildService.class.getProtectionDomain().getCodeSource()
                    .getLocation().toURI());
            return jar.getParent().getParent().resolve("bin").toString();
        } catch (java.net.URISyntaxException error) {
            throw new IOException(error);
        }
    }

    private static String readLine(InputStream in) throws IOException {
        ByteArrayOutputStream line = new ByteArrayOutputStream();
        for (;;) {
            int c = in.read();
            if (c < 0)
                return null;
            if (c == '\n')
                return line.toString(StandardCharsets.US_ASCII);
            line.write(c);
        }
    }

    private synchronized void reply(byte[] bytes) {
        try {
            replies.write(bytes);
            replies.flush();
        } catch (IOException error) {
            // The studio has gone.
            Runtime.getRuntime().halt(0);
        }
    }

    /** What a step prints on one of its streams, framed for the studio. */
    private final class Channel extends OutputStream {
        private final char kind;
        private final int step;

        Channel(char kind, int step) {
            this.kind = kind;
            this.step = step;
        }

        @Override
        public void write(int b) {
            write(new byte[] {(byte) b}, 0, 1);
        }

        @Override
        public void write(byte[] bytes, int offset, int length) {
            if (length == 0)
                return;
            byte[] header = (kind + " " + step + " " + length + "\n")
                    .getBytes(StandardCharsets.US_ASCII);
            byte[] message = new byte[header.length + length];
            System.arraycopy(header, 0, message, 0, header.length);
            System.arraycopy(bytes, offset, message, header.length, length);
            reply(message);
        }
    }
}
