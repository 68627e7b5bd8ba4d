import javax.microedition.midlet.MIDlet;

/** Asks for classes by name: one of the desktop's, one of the emulator's, one of the API. */
public class AsksForClasses extends MIDlet {
    protected void startApp() {
        String[] names = {"java.io.File", "zor.wtk.Device", "java.lang.String"};
        StringBuffer seen = new StringBuffer();
        for (int i = 0; i < names.length; i++) {
            try {
                Class.forName(names[i]);
                seen.append(" found ").append(names[i]).append(';');
            } catch (ClassNotFoundException e) {
                seen.append(" refused ").append(e.getMessage()).append(';');
            }
        }
        throw new RuntimeException(seen.toString());
    }

    protected void pauseApp() {}

    protected void destroyApp(boolean unconditional) {}
}
