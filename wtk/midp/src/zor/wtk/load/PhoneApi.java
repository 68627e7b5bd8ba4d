package zor.wtk.load;

import java.io.File;
import java.io.IOException;
import java.net.URISyntaxException;

/**
 * What a game may use: the public and protected classes and members of java.* and
 * javax.microedition.* in the toolkit's API jars (CLDC 1.1 and MIDP 2.0), without the
 * runtime's own package.
 */
public final class PhoneApi {
    private static PhoneApi installed;

    private final ClassSource classes;

    private PhoneApi(File cldc, File midp) throws IOException {
        classes = new ClassSource(cldc, midp);
    }

    /** The API jars beside the runtime's jar; read once per process. */
    public static synchronized PhoneApi installed() throws IOException {
        if (installed == null) {
            File lib;
            try {
                lib = new File(PhoneApi.class.getProtectionDomain().getCodeSource().getLocation()
                        .toURI()).getParentFile();
            } catch (URISyntaxException | NullPointerException e) {
                throw new IOException("cannot find the toolkit's lib folder");
            }
            File cldc = new File(lib, "cldcapi11.jar");
            File midp = new File(lib, "midpapi20.jar");
            for (File jar : new File[] {cldc, midp}) {
                if (!jar.isFile()) {
                    throw new IOException("the API jar " + jar + " is missing");
                }
            }
            installed = new PhoneApi(cldc, midp);
        }
        return installed;
    }

    static boolean inApiPackage(String internalName) {
        return internalName.startsWith("java/") || internalName.startsWith("javax/microedition/");
    }

    /** The API class of that internal name, or null when a game may not use it. */
    ClassFile get(String internalName) {
        if (!inApiPackage(internalName)) {
            return null;
        }
        ClassFile file = classes.get(internalName);
        return file != null && (file.access & ClassFile.ACC_PUBLIC) != 0 ? file : null;
    }
}
