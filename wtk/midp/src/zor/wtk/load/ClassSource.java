package zor.wtk.load;

import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.util.HashMap;
import java.util.Map;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;

/** The classes of a set of jars, read as they are asked for. */
final class ClassSource {
    private final ZipFile[] jars;
    private final Map<String, ClassFile> read = new HashMap<String, ClassFile>();

    ClassSource(File... files) throws IOException {
        jars = new ZipFile[files.length];
        for (int i = 0; i < files.length; i++) {
            jars[i] = new ZipFile(files[i]);
        }
    }

    /** The class of that internal name (a/b/C), or null when no jar holds it. */
    synchronized ClassFile get(String name) {
        if (read.containsKey(name)) {
            return read.get(name);
        }
        byte[] bytes = bytes(name);
        ClassFile file = bytes == null ? null : new ClassFile(bytes);
        read.put(name, file);
        return file;
    }

    /** The class file's bytes, or null. */
    byte[] bytes(String name) {
        String entryName = name + ".class";
        for (ZipFile jar : jars) {
            ZipEntry entry = jar.getEntry(entryName);
            if (entry != null) {
                try (InputStream in = jar.getInputStream(entry)) {
                    return readAll(in);
                } catch (IOException e) {
                    throw new ClassFormatError("cannot read " + entryName + ": " + e.getMessage());
                }
            }
        }
        return null;
    }

    static byte[] readAll(InputStream in) throws IOException {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] buffer = new byte[8192];
        int n;
        while ((n = in.read(buffer)) > 0) {
            out.write(buffer, 0, n);
        }
        return out.toByteArray();
    }

    void close() {
        for (ZipFile jar : jars) {
            try {
                jar.close();
            } catch (IOException e) {
                // Only read from; nothing is lost.
            }
        }
    }
}
