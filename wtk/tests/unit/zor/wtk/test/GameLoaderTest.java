package zor.wtk.test;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.function.BooleanSupplier;
import java.util.jar.JarEntry;
import java.util.jar.JarOutputStream;
import javax.tools.JavaCompiler;
import javax.tools.ToolProvider;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;
import zor.wtk.Device;
import zor.wtk.clock.Clock;
import zor.wtk.clock.Clocks;
import zor.wtk.load.GameLoader;
import zor.wtk.load.PhoneApi;

/**
 * A game's classes load checked against the phone's API, with their timing calls sent to the
 * game's clock and their code otherwise as it was.
 */
class GameLoaderTest {
    @TempDir
    Path folder;

    /** Compiles one class (Java 8 code, no strings joined) and packs it as a game's jar. */
    private File gameJar(String className, String source) throws IOException {
        Path src = folder.resolve(className + ".java");
        Files.write(src, source.getBytes("UTF-8"));
        Path classes = Files.createDirectories(folder.resolve("classes-" + className));
        JavaCompiler javac = ToolProvider.getSystemJavaCompiler();
        String runtime;
        try {
            runtime = new File(Device.class.getProtectionDomain().getCodeSource().getLocation()
                    .toURI()).getPath();
        } catch (java.net.URISyntaxException e) {
            throw new IOException(e);
        }
        int status = javac.run(null, null, null, "--release", "8", "-nowarn", "-classpath",
                runtime, "-d", classes.toString(), src.toString());
        assertEquals(0, status, "the test's game does not compile");
        File jar = folder.resolve(className + ".jar").toFile();
        try (JarOutputStream out = new JarOutputStream(new FileOutputStream(jar))) {
            out.putNextEntry(new JarEntry(className + ".class"));
            out.write(Files.readAllBytes(classes.resolve(className + ".class")));
        }
        return jar;
    }

    /** The machine's clock, counting the game's waits and notifications. */
    private static final class CountingClock implements Clock {
        int waits;
        int notifications;

        public long currentTimeMillis() {
            return System.currentTimeMillis();
        }

        public void sleep(long millis) throws InterruptedException {
            Thread.sleep(millis);
        }

        public void wait(Object monitor, long millis) throws InterruptedException {
            waits++;
            monitor.wait(millis);
        }

        public void notify(Object monitor, boolean all) {
            notifications++;
            monitor.notifyAll();
        }

        public void join(Thread thread) throws InterruptedException {
            thread.join();
        }

        public void await(BooleanSupplier blocked, Interruptible waiting)
                throws InterruptedException {
            waiting.run();
        }

        public void schedule(long delayMillis, Runnable task) {}
    }

    // Switches of both kinds around redirected calls still run as compiled.
    @Test
    void redirectedClassesKeepTheirCode() throws Exception {
        File jar = gameJar("Switches", "public class Switches {\n"
                + "    public static int run(int n) throws InterruptedException {\n"
                + "        Object lock = new Object();\n"
                + "        int total = 0;\n"
                + "        for (int i = 0; i < n; i++) {\n"
                + "            switch (i) { case 0: total += 1; break; case 1: total += 2; break;\n"
                + "                case 2: total += 4; break; default: total += 8; }\n"
                + "            switch (i * 1000) { case 0: total += 16; break;\n"
                + "                case 7000: total += 32; break; default: break; }\n"
                + "            synchronized (lock) { lock.wait(1); lock.notifyAll(); }\n"
                + "        }\n"
                + "        return total;\n"
                + "    }\n"
                + "}\n");
        GameLoader loader = new GameLoader(jar, PhoneApi.installed());
        CountingClock clock = new CountingClock();
        Clock before = Clocks.current();
        Clocks.install(clock);
        try {
            loader.checkAll();
            Object total = loader.loadClass("Switches").getMethod("run", int.class).invoke(null, 8);
            assertEquals(95, total);
            assertEquals(8, clock.waits);
            assertEquals(8, clock.notifications);
        } finally {
            Clocks.install(before);
            loader.close();
        }
    }

    // A class that refers to anything outside the phone's API is refused, naming it.
    @Test
    void classesReachingBeyondTheApiAreRefused() throws Exception {
        String[][] cases = {
                {"new java.util.ArrayList();", "java.util.ArrayList"},
                {"\"\".isEmpty();", "java.lang.String.isEmpty()Z"},
                {"System.in.hashCode();", "java.lang.System.in"},
                {"zor.wtk.Device.get();", "zor.wtk.Device"},
        };
        for (int i = 0; i < cases.length; i++) {
            String name = "Reaches" + i;
            File jar = gameJar(name, "public class " + name + " {\n"
                    + "    public static void run() { " + cases[i][0] + " }\n"
                    + "}\n");
            GameLoader loader = new GameLoader(jar, PhoneApi.installed());
            try {
                GameLoader.Refused refused = assertThrows(GameLoader.Refused.class,
                        loader::checkAll, cases[i][0]);
                assertTrue(refused.getMessage().contains("обращается к " + cases[i][1] + ","),
                        refused.getMessage());
                assertThrows(NoClassDefFoundError.class, () -> loader.loadClass(name));
            } finally {
                loader.close();
            }
        }
        // The API's classes are the runtime's own.
        GameLoader plain = new GameLoader(gameJar("Plain", "public class Plain {}"),
                PhoneApi.installed());
        assertEquals(String.class, plain.loadClass("java.lang.String"));
        plain.close();
    }
}
