package zor.wtk;

import java.io.File;
import java.io.LineNumberReader;
import java.io.PrintWriter;
import java.io.StringReader;
import java.io.StringWriter;
import java.net.URL;
import java.net.URLClassLoader;

/**
 * Stack traces of a game that ProGuard shrank, told with the original names of its classes and
 * methods: ProGuard's own retrace reads the mapping that was written beside the archive. Where
 * retrace or the mapping cannot be read, the trace stays as it is.
 */
final class Retrace {
    private Retrace() {}

    /** The mapping beside an archive: GAME.map for GAME.jar; null when there is none. */
    static File mappingOf(File jar) {
        String name = jar.getName();
        int dot = name.lastIndexOf('.');
        File mapping = new File(jar.getAbsoluteFile().getParentFile(),
                (dot > 0 ? name.substring(0, dot) : name) + ".map");
        return mapping.isFile() && mapping.length() > 0 ? mapping : null;
    }

    static String retrace(String trace, File mapping) {
        try {
            URLClassLoader loader = new URLClassLoader(
                    new URL[] {jar("RETRACE_JAR", "/usr/share/java/retrace.jar"),
                            jar("PROGUARD_JAR", "/usr/share/java/proguard.jar")},
                    null);
            Class<?> retrace = loader.loadClass("proguard.retrace.ReTrace");
            String expression = (String) retrace.getField("STACK_TRACE_EXPRESSION").get(null);
            Object reader = retrace.getConstructor(String.class, boolean.class, File.class)
                                    .newInstance(expression, false, mapping);
            StringWriter text = new StringWriter();
            PrintWriter out = new PrintWriter(text);
            retrace.getMethod("retrace", LineNumberReader.class, PrintWriter.class)
                    .invoke(reader, new LineNumberReader(new StringReader(trace)), out);
            out.flush();
            return text.toString();
        } catch (Exception | LinkageError e) {
            return trace;
        }
    }

    private static URL jar(String variable, String standard) throws java.io.IOException {
        String path = System.getenv(variable);
        return new File(path == null || path.isEmpty() ? standard : path).toURI().toURL();
    }
}
