package zor.wtk.load;

import java.io.ByteArrayInputStream;
import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.net.MalformedURLException;
import java.net.URL;
import java.util.Collections;
import java.util.Enumeration;
import java.util.HashMap;
import java.util.Map;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;

/**
 * Loads a game's classes from its jar. A game sees its own classes, the phone's API and its
 * clock, nothing else: no class of the desktop's Java beyond the API, none of the emulator's.
 * Each class is checked before it is defined, and its timing calls go to the game's clock.
 */
public final class GameLoader extends ClassLoader {
    private static final String CLOCK_CLASS = ClockCalls.GAME_TIME.replace('/', '.');

    static {
        registerAsParallelCapable();
    }

    /** A class of the game refers to something outside the phone's API. */
    public static final class Refused extends Exception {
        Refused(String message) {
            super(message);
        }
    }

    private final File jarFile;
    private final ZipFile jar;
    private final ClassSource classes;
    private final PhoneApi api;
    private final Members members;
    private final ApiCheck check;
    private final ClassLoader runtime = GameLoader.class.getClassLoader();
    /** Checked and redirected class files, by internal name. */
    private final Map<String, byte[]> prepared = new HashMap<String, byte[]>();

    public GameLoader(File jarFile, PhoneApi api) throws IOException {
        super(null);
        this.jarFile = jarFile;
        this.jar = new ZipFile(jarFile);
        this.classes = new ClassSource(jarFile);
        this.api = api;
        this.members = new Members(classes, api);
        this.check = new ApiCheck(members);
    }

    /** Checks every class of the jar, so that a game that breaks the rules does not start. */
    public void checkAll() throws Refused {
        for (Enumeration<? extends ZipEntry> e = jar.entries(); e.hasMoreElements();) {
            String name = e.nextElement().getName();
            if (name.endsWith(".class")) {
                prepare(name.substring(0, name.length() - ".class".length()));
            }
        }
    }

    private synchronized byte[] prepare(String internalName) throws Refused {
        byte[] bytes = prepared.get(internalName);
        if (bytes != null) {
            return bytes;
        }
        String shown = internalName.replace('/', '.');
        if (PhoneApi.inApiPackage(internalName) || internalName.startsWith("zor/wtk/")) {
            throw new Refused("класс игры " + shown
                    + " лежит в пакете телефона или эмулятора, где игре классов держать нельзя");
        }
        ClassFile c;
        String violation;
        try {
            c = classes.get(internalName);
            violation = check.violation(c);
            if (violation == null) {
                ClockCalls.redirect(c, members);
            }
        } catch (ClassFormatError e) {
            throw new Refused("класс игры " + shown + " повреждён: " + e.getMessage());
        }
        if (violation != null) {
            throw new Refused("класс игры " + shown + " обращается к " + violation
                    + ", а этого нет в API телефона (CLDC 1.1, MIDP 2.0)");
        }
        bytes = c.bytes();
        prepared.put(internalName, bytes);
        return bytes;
    }

    protected Class<?> loadClass(String name, boolean resolve) throws ClassNotFoundException {
        synchronized (getClassLoadingLock(name)) {
            Class<?> c = findLoadedClass(name);
            if (c == null) {
                c = find(name);
            }
            if (resolve) {
                resolveClass(c);
            }
            return c;
        }
    }

    private Class<?> find(String name) throws ClassNotFoundException {
        String internal = name.replace('.', '/');
        if (name.equals(CLOCK_CLASS) || api.get(internal) != null) {
            return runtime.loadClass(name);
        }
        if (PhoneApi.inApiPackage(internal) || internal.startsWith("zor/wtk/")
                || classes.bytes(internal) == null) {
            throw new ClassNotFoundException(name + " (игре доступны только её классы и"
                    + " API телефона: CLDC 1.1, MIDP 2.0)");
        }
        byte[] bytes;
        try {
            bytes = prepare(internal);
        } catch (Refused e) {
            throw new NoClassDefFoundError(e.getMessage());
        }
        return defineClass(name, bytes, 0, bytes.length);
    }

    /** Resources come from the game's jar only. */
    public URL getResource(String name) {
        if (jar.getEntry(name) == null) {
            return null;
        }
        try {
            return new URL("jar:" + jarFile.toURI() + "!/" + name);
        } catch (MalformedURLException e) {
            return null;
        }
    }

    public Enumeration<URL> getResources(String name) {
        URL url = getResource(name);
        return url == null ? Collections.<URL>emptyEnumeration()
                : Collections.enumeration(Collections.singletonList(url));
    }

    public InputStream getResourceAsStream(String name) {
        ZipEntry entry = jar.getEntry(name);
        if (entry == null || entry.isDirectory()) {
            return null;
        }
        try (InputStream in = jar.getInputStream(entry)) {
            return new ByteArrayInputStream(ClassSource.readAll(in));
        } catch (IOException e) {
            return null;
        }
    }

    /** Lets go of the jar. */
    public void close() {
        classes.close();
        try {
            jar.close();
        } catch (IOException e) {
            // Only read from.
        }
    }
}
