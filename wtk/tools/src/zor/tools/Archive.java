package zor.tools;

import java.io.BufferedOutputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.io.PrintStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.Map;
import java.util.TreeMap;
import java.util.stream.Stream;
import java.util.zip.CRC32;
import java.util.zip.Deflater;
import java.util.zip.ZipEntry;
import java.util.zip.ZipOutputStream;

/**
 * Packs a MIDlet's archive: {@code archive MANIFEST JAR FOLDER...}. The manifest comes first, as
 * META-INF/MANIFEST.MF, then every file of the folders by name (a later folder's file replaces an
 * earlier one of the same name). Many phones take archives of 64 KB at most, so each entry is
 * deflated at zlib's best level (or stored, where deflating would not make it smaller, as with
 * most pictures), and written with its sizes and checksum in its header instead
 * of a data descriptor after it, without entries for folders and without extra fields.
 *
 * <p>The toolkit's {@code bin/archive} runs {@link #main}; the build service calls {@link #run}
 * in its own JVM.
 */
public final class Archive {
    private static final String MANIFEST = "META-INF/MANIFEST.MF";

    private Archive() {}

    public static void main(String[] args) {
        System.exit(run(args, System.out, System.err));
    }

    /** Packs as the command line says; returns the exit status. */
    public static int run(String[] args, PrintStream out, PrintStream err) {
        if (args.length < 3) {
            err.println("usage: archive MANIFEST JAR FOLDER...");
            return 1;
        }
        Path jar = Path.of(args[1]).toAbsolutePath();
        Path part = jar.resolveSibling(jar.getFileName() + ".part");
        try {
            Map<String, Path> files = new TreeMap<>();
            for (int i = 2; i < args.length; ++i)
                collect(Path.of(args[i]), files);
            files.remove(MANIFEST);
            try (OutputStream file = new BufferedOutputStream(Files.newOutputStream(part));
                    ZipOutputStream zip = new ZipOutputStream(file)) {
                zip.setLevel(Deflater.BEST_COMPRESSION);
                put(zip, MANIFEST, Path.of(args[0]));
                for (Map.Entry<String, Path> entry : files.entrySet())
                    put(zip, entry.getKey(), entry.getValue());
            }
            Files.move(part, jar, StandardCopyOption.REPLACE_EXISTING,
                    StandardCopyOption.ATOMIC_MOVE);
            return 0;
        } catch (IOException error) {
            err.println("archive: " + error);
            try {
                Files.deleteIfExists(part);
            } catch (IOException ignored) {
                // The part file is only ever a leftover of a failed run.
            }
            return 1;
        }
    }

    /** The regular files under the folder, by their path from it with '/' between names. */
    private static void collect(Path folder, Map<String, Path> files) throws IOException {
        if (!Files.isDirectory(folder))
            throw new IOException("not a folder: " + folder);
        try (Stream<Path> walk = Files.walk(folder)) {
            for (Path file : (Iterable<Path>) walk.filter(Files::isRegularFile)::iterator) {
                StringBuilder name = new StringBuilder();
                for (Path part : folder.relativize(file)) {
                    if (name.length() > 0)
                        name.append('/');
                    name.append(part);
                }
                files.put(name.toString(), file);
            }
        }
    }

    /**
     * An entry whose sizes and checksum are known before it is written: ZipOutputStream then puts
     * them in the entry's header and writes no data descriptor.
     */
    private static void put(ZipOutputStream zip, String name, Path file) throws IOException {
        byte[] data = Files.readAllBytes(file);
        ZipEntry entry = new ZipEntry(name);
        long deflated = deflatedSize(data);
        boolean stored = deflated >= data.length;
        entry.setMethod(stored ? ZipEntry.STORED : ZipEntry.DEFLATED);
        entry.setTime(Files.getLastModifiedTime(file).toMillis());
        entry.setSize(data.length);
        entry.setCompressedSize(stored ? data.length : deflated);
        CRC32 crc = new CRC32();
        crc.update(data);
        entry.setCrc(crc.getValue());
        zip.putNextEntry(entry);
        zip.write(data);
        zip.closeEntry();
    }

    private static long deflatedSize(byte[] data) {
        Deflater deflater = new Deflater(Deflater.BEST_COMPRESSION, true);
        try {
            deflater.setInput(data);
            deflater.finish();
            byte[] buffer = new byte[8192];
            while (!deflater.finished())
                deflater.deflate(buffer);
            return deflater.getBytesWritten();
        } finally {
            deflater.end();
        }
    }
}
