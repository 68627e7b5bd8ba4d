import javax.microedition.lcdui.Canvas;
import javax.microedition.lcdui.Display;
import javax.microedition.lcdui.Graphics;
import javax.microedition.midlet.MIDlet;
import javax.microedition.rms.RecordStore;

/**
 * Counts its starts in a static field and in a record store it leaves open, prints both with
 * its suite's name, and shows a green screen.
 */
public class Counts extends MIDlet {
    private static int starts;

    protected void startApp() {
        starts++;
        int records;
        try {
            RecordStore store = RecordStore.openRecordStore("counts", true);
            store.addRecord(new byte[1], 0, 1);
            records = store.getNumRecords();
        } catch (Exception e) {
            records = -1;
        }
        System.out.println(getAppProperty("MIDlet-Name") + ": starts " + starts + ", records "
                + records);
        Display.getDisplay(this).setCurrent(new Canvas() {
            protected void paint(Graphics g) {
                g.setColor(0x00FF00);
                g.fillRect(0, 0, getWidth(), getHeight());
            }
        });
    }

    protected void pauseApp() {}

    protected void destroyApp(boolean unconditional) {}
}
