package zor.wtk.clock;

/** Which clock the game runs on: the machine's, unless a headless run installs its own. */
public final class Clocks {
    private static volatile Clock current = new RealClock();

    private Clocks() {}

    public static Clock current() {
        return current;
    }

    public static void install(Clock clock) {
        current = clock;
    }
}
