import javax.microedition.lcdui.Display;
import javax.microedition.midlet.MIDlet;

/**
 * The game's MIDlet. It starts at level 0 (the title screen) and switches levels when a
 * level's events ask for it. Global values live here, so they survive level switches.
 */
public class szor extends MIDlet {
    //vstavka1

    /** The values glob[1..20] of the events. */
    final int[] glob = new int[21];
    /** The keys that are down, kept over level switches. */
    final boolean[] keysDown = new boolean[Level.KEYS];

    /** What a request may ask for besides a level: the title screen afresh, the game over. */
    private static final int TITLE_AFRESH = -2;
    private static final int GAME_OVER = -3;

    private Level running;
    private GameOver gameOver;
    private int current = -1;
    private int requested = -1;

    protected void startApp() {
        synchronized (this) {
            if (running == null) {
                switchTo(0);
            } else {
                running.start();
            }
        }
    }

    protected void pauseApp() {
        synchronized (this) {
            if (running != null) {
                running.stop();
            }
        }
    }

    protected void destroyApp(boolean unconditional) {
        synchronized (this) {
            leaveCurrent();
            running = null;
        }
    }

    /**
     * Asks for level `to`. The switch happens when the running level has finished its tick.
     * `from` is the level the action was made on; the running level is left whatever it
     * says, and a level that does not exist is not entered. The first request of a tick wins.
     */
    public void changeEtap(int from, int to) {
        if (levelExists(to)) {
            request(to);
        }
    }

    /** "перезапуск текущего уровня": the running level starts again; global values stay. */
    public void restartLevel() {
        request(current);
    }

    /** "перезапуск игры": the global values start again, and the title screen shows. */
    public void restartGame() {
        request(TITLE_AFRESH);
    }

    /** "конец игры": the game-over screen, then the game starts afresh on the title screen. */
    public void gameOver() {
        request(GAME_OVER);
    }

    private void request(int to) {
        synchronized (this) {
            if (requested == -1) {
                requested = to;
            }
        }
    }

    /** Ends the game: the left soft key on the title screen, "Выход" of the pause menu. */
    void exit() {
        destroyApp(true);
        notifyDestroyed();
    }

    /** A level announces itself while it is being made. */
    void attach(Level level) {
        synchronized (this) {
            running = level;
        }
    }

    /** Called by the running level after each tick: performs a requested switch. */
    void tickDone(Level level) {
        synchronized (this) {
            if (level != running || requested == -1) {
                return;
            }
            int to = requested;
            requested = -1;
            switchTo(to);
        }
    }

    private void switchTo(int to) {
        if (running != null) {
            running.leave();
        }
        leaveCurrent();
        if (to == TITLE_AFRESH) {
            for (int i = 0; i < glob.length; i++) {
                glob[i] = 0;
            }
            to = 0;
        }
        current = to;
        if (to == GAME_OVER) {
            gameOver = new GameOver(this);
            gameOver.start();
            Display.getDisplay(this).setCurrent(gameOver);
        } else {
            enter(to);
        }
    }

    private void leaveCurrent() {
        if (current == GAME_OVER) {
            gameOver.stop();
            gameOver = null;
        } else if (current >= 0) {
            leave(current);
        }
    }

    private static boolean levelExists(int number) {
        if (number < 0) {
            return false;
        }
        try {
            Class.forName("Etap" + number);
            return true;
        } catch (ClassNotFoundException e) {
            return false;
        }
    }

    private void leave(int q) {
        switch (q) {
            //vstavka2
            default:
                break;
        }
    }

    private void enter(int q) {
        switch (q) {
            //vstavka3
            default:
                break;
        }
    }
}
