package zor.tools;

import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.FileVisitResult;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.SimpleFileVisitor;
import java.nio.file.StandardCopyOption;
import java.nio.file.attribute.BasicFileAttributes;
import java.util.ArrayList;
import java.util.Collections;
import java.util.Comparator;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Set;
import java.util.stream.Stream;
import java.util.zip.ZipEntry;
import java.util.zip.ZipException;
import java.util.zip.ZipFile;

import proguard.Configuration;
import proguard.ConfigurationParser;
import proguard.ProGuard;

/**
 * Preverifies CLDC classes:
 * {@code preverify [-classpath CP] [-shrink [-keep CLASSES]... [-mapping FILE]] -d OUTDIR INPUT...}.
 * INPUT is a folder of classes or a jar; OUTDIR receives the preverified class files with a
 * StackMap attribute in every method, laid out by package. ProGuard does the work. Without
 * -shrink every class and member is kept as it is; with it the same pass also removes what is not
 * used, optimises and gives short names, keeping the names of the MIDlet classes, which the phone
 * finds by name, and of the classes that a -keep names (a ProGuard class name filter such as
 * "!Etap*$*,Etap*"), with their public constructors: what the game itself finds by name.
 * -mapping writes ProGuard's table of old and new names, for reading stack traces. The CLDC and
 * MIDP libraries of the toolkit are always on the library path, since the JDK's own classes
 * cannot serve there.
 *
 * <p>The toolkit's {@code bin/preverify} runs {@link #main}; the build service calls {@link #run}
 * in its own JVM, so both preverify alike.
 */
public final class Preverify {
    private Preverify() {}

    /** A failure that ends the run with status 1 and a message on standard error. */
    private static final class Refusal extends Exception {
        Refusal(String message) {
            super(message);
        }
    }

    public static void main(String[] args) {
        System.exit(run(args, System.out, System.err));
    }

    /** Preverifies as the command line says; returns the exit status. */
    public static int run(String[] args, PrintStream out, PrintStream err) {
        Path work = null;
        try {
            work = Files.createTempDirectory("preverify");
            preverify(args, work, err);
            return 0;
        } catch (Refusal refusal) {
            err.println("preverify: " + refusal.getMessage());
            return 1;
        } catch (IOException error) {
            err.println("preverify: " + error);
            return 1;
        } finally {
            if (work != null)
                deleteQuietly(work);
        }
    }

    private static void preverify(String[] args, Path work, PrintStream err)
            throws Refusal, IOException {
        String classPath = "";
        String outDir = null;
        boolean shrink = false;
        List<String> keeps = new ArrayList<>();
        String mapping = null;
        int at = 0;
        for (; at < args.length && args[at].startsWith("-"); ++at) {
            switch (args[at]) {
            case "-classpath":
            case "-cp":
                if (at + 1 >= args.length)
                    throw new Refusal(args[at] + " needs a value");
                classPath = args[++at];
                break;
            case "-d":
                if (at + 1 >= args.length)
                    throw new Refusal("-d needs a folder");
                outDir = args[++at];
                break;
            case "-shrink":
                shrink = true;
                break;
            case "-keep":
                if (at + 1 >= args.length || !args[at + 1].matches("[A-Za-z0-9_.$*?!,]+"))
                    throw new Refusal("-keep needs class names");
                keeps.add(args[++at]);
                break;
            case "-mapping":
                if (at + 1 >= args.length)
                    throw new Refusal("-mapping needs a file");
                mapping = args[++at];
                break;
            default:
                throw new Refusal("unknown option " + args[at]);
            }
        }
        if (outDir == null)
            throw new Refusal("usage: preverify [-classpath CP] [-shrink [-keep CLASSES]... "
                    + "[-mapping FILE]] -d OUTDIR INPUT...");
        if (!shrink && (!keeps.isEmpty() || mapping != null))
            throw new Refusal("-keep and -mapping go with -shrink");
        if (at == args.length)
            throw new Refusal("no input folders or jars");

        // Paths reach ProGuard as links with plain names, so that blanks and quotes in them need
        // no quoting in its configuration.
        StringBuilder config = new StringBuilder("-microedition\n-dontnote\n-ignorewarnings\n");
        if (shrink)
            shrinkOptions(config, keeps, mapping, work);
        else
            config.append("-dontshrink\n-dontoptimize\n-dontobfuscate\n");
        int n = 0;
        for (; at < args.length; ++at) {
            File input = new File(args[at]).getAbsoluteFile();
            if (!input.exists())
                throw new Refusal("no such input: " + args[at]);
            ++n;
            Path in = work.resolve("in" + n);
            String name = input.getName();
            // A jar is unpacked, so that its classes come out as files like those of a folder.
            if (input.isFile() && (name.endsWith(".jar") || name.endsWith(".zip")))
                unpackClasses(input, in);
            else
                Files.createSymbolicLink(in, input.toPath());
            config.append("-injars ").append(in).append("(**.class)\n");
        }

        Set<Path> libraries = new LinkedHashSet<>();
        Path lib = toolkitFolder().resolve("lib");
        libraries.add(lib.resolve("cldcapi11.jar"));
        libraries.add(lib.resolve("midpapi20.jar"));
        for (String entry : classPath.split(":", -1)) {
            if (!entry.isEmpty())
                libraries.add(Path.of(entry).toAbsolutePath());
        }
        Set<Path> seen = new LinkedHashSet<>();
        for (Path library : libraries) {
            if (!Files.exists(library))
                continue;
            Path real = library.toRealPath();
            if (!seen.add(real))
                continue;
            ++n;
            Path link = work.resolve("lib" + n + ".jar");
            Files.createSymbolicLink(link, real);
            // Only the API of the runtime's own jar: its implementation needs the desktop JDK.
            String filter = real.getFileName().toString().equals("midpapi20.jar")
                    ? "(javax/**.class,java/**.class)"
                    : "";
            config.append("-libraryjars ").append(link).append(filter).append('\n');
        }
        Path output = work.resolve("out");
        config.append("-outjars ").append(output).append('\n');

        String log = runProGuard(config.toString(), work);
        if (log == null)
            throw new Refusal("failed");
        // Missing classes make the stack maps wrong, and a missing method or field would fail
        // on the phone when the game reaches it: both fail the run.
        List<String> lines = log.lines().toList();
        List<String> missing = lines.stream()
                .filter(line -> line.startsWith("Warning")
                        && (line.contains("can't find referenced class")
                                || line.contains("can't find superclass or interface")
                                || line.contains("can't find referenced method")
                                || line.contains("can't find referenced field")))
                .toList();
        if (!missing.isEmpty()) {
            missing.forEach(err::println);
            throw new Refusal("classes or members outside CLDC 1.1 and MIDP 2.0 are used");
        }
        copyTree(output, Path.of(outDir));
    }

    /**
     * As ProGuard's own advice for MIDlets: one package, short names, reused for members that
     * differ in type (which class files allow, though Java source does not), members made public
     * where that lets the optimiser inline them; MIDlets and the classes kept by name keep their
     * names and public constructors.
     */
    private static void shrinkOptions(StringBuilder config, List<String> keeps, String mapping,
            Path work) throws Refusal, IOException {
        config.append("-repackageclasses ''\n-overloadaggressively\n-allowaccessmodification\n")
                .append("-optimizationpasses 3\n")
                .append("-keep public class * extends javax.microedition.midlet.MIDlet\n");
        for (String names : keeps)
            config.append("-keep class ").append(names).append(" { public <init>(...); }\n");
        if (mapping != null) {
            Path file = Path.of(mapping).toAbsolutePath();
            try {
                Files.write(file, new byte[0]);
            } catch (IOException error) {
                throw new Refusal("cannot write " + mapping + ": " + error.getMessage());
            }
            Path link = work.resolve("mapping.txt");
            Files.createSymbolicLink(link, file);
            config.append("-printmapping ").append(link).append('\n');
        }
    }

    /**
     * Runs ProGuard with everything it prints kept aside. Returns what it printed, or null after
     * it failed, when that text has gone to standard error.
     */
    private static String runProGuard(String config, Path work) throws IOException {
        ByteArrayOutputStream log = new ByteArrayOutputStream();
        PrintStream logStream = new PrintStream(log, true, StandardCharsets.UTF_8);
        PrintStream out = System.out;
        PrintStream err = System.err;
        System.setOut(logStream);
        System.setErr(logStream);
        boolean done = false;
        try {
            Configuration configuration = new Configuration();
            ConfigurationParser parser = new ConfigurationParser(config, "preverify",
                    work.toFile(), System.getProperties());
            try {
                parser.parse(configuration);
            } finally {
                parser.close();
            }
            new ProGuard(configuration).execute();
            done = true;
        } catch (Exception error) {
            logStream.println("Error: " + error.getMessage());
        } finally {
            System.setOut(out);
            System.setErr(err);
        }
        String text = log.toString(StandardCharsets.UTF_8);
        if (!done) {
            err.print(text);
            return null;
        }
        return text;
    }

    /** The toolkit folder: lib/ holds this class's jar. */
    private static Path toolkitFolder() throws IOException {
        try {
            Path jar = Path.of(Preverify.class.getProtectionDomain().getCodeSource().getLocation()
                    .toURI());
            return jar.getParent().getParent();
        } catch (java.net.URISyntaxException error) {
            throw new IOException(error);
        }
    }

    private static void unpackClasses(File archive, Path folder) throws Refusal, IOException {
        Files.createDirectories(folder);
        try (ZipFile zip = new ZipFile(archive)) {
            for (ZipEntry entry : Collections.list(zip.entries())) {
                Path target = folder.resolve(entry.getName()).normalize();
                if (entry.isDirectory() || !entry.getName().endsWith(".class")
                        || !target.startsWith(folder))
                    continue;
                Files.createDirectories(target.getParent());
                try (InputStream in = zip.getInputStream(entry)) {
                    Files.copy(in, target, StandardCopyOption.REPLACE_EXISTING);
                }
            }
        } catch (ZipException error) {
            throw new Refusal("cannot read " + archive + ": " + error.getMessage());
        }
    }

    private static void copyTree(Path from, Path to) throws IOException {
        Files.createDirectories(to);
        if (!Files.exists(from))
            return;
        Files.walkFileTree(from, new SimpleFileVisitor<>() {
            @Override
            public FileVisitResult preVisitDirectory(Path dir, BasicFileAttributes attributes)
                    throws IOException {
                Files.createDirectories(to.resolve(from.relativize(dir).toString()));
                return FileVisitResult.CONTINUE;
            }

            @Override
            public FileVisitResult visitFile(Path file, BasicFileAttributes attributes)
                    throws IOException {
                Files.copy(file, to.resolve(from.relativize(file).toString()),
                        StandardCopyOption.REPLACE_EXISTING);
                return FileVisitResult.CONTINUE;
            }
        });
    }

    private static void deleteQuietly(Path folder) {
        List<Path> paths = new ArrayList<>();
        try (Stream<Path> walk = Files.walk(folder)) {
            walk.sorted(Comparator.reverseOrder()).forEach(paths::add);
        } catch (IOException ignored) {
            return;
        }
        for (Path path : paths) {
            try {
                Files.delete(path);
            } catch (IOException ignored) {
                // A file left in the temporary folder harms nothing.
            }
        }
    }
}
