import javax.microedition.midlet.MIDlet;

/** Catches its own failure and runs on, telling it as the games' engine does. */
public class CatchesFailure extends MIDlet {
    protected void startApp() {
        int zero = getAppProperty("MIDlet-Name").length() - "CatchesFailure".length();
        try {
            System.out.println(1 / zero);
        } catch (RuntimeException e) {
            System.err.println("Level 1: event code or data failed: " + e);
        }
        notifyDestroyed();
    }

    protected void pauseApp() {}

    protected void destroyApp(boolean unconditional) {}
}
