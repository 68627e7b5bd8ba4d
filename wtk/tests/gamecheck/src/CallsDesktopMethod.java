import javax.microedition.midlet.MIDlet;

/** Calls a method that the desktop's String has and the phone's lacks. */
public class CallsDesktopMethod extends MIDlet {
    protected void startApp() {
        if ("".isEmpty()) {
            notifyDestroyed();
        }
    }

    protected void pauseApp() {}

    protected void destroyApp(boolean unconditional) {}
}
