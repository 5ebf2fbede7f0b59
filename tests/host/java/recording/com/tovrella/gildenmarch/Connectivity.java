package recording.com.tovrella.gildenmarch;

/** Online and offline by turns. */
public final class Connectivity {
    private static boolean online;

    private Connectivity() {}

    public static boolean isConnected() {
        online = !online;
        return online;
    }
}
