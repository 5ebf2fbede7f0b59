package faulty.com.tovrella.gildenmarch;

public final class Connectivity {
    private Connectivity() {}

    public static boolean isConnected() {
        throw new OutOfMemoryError();
    }
}
