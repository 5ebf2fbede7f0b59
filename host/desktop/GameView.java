package desktop;

import java.nio.charset.Charset;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;

/**
 * The engine's window and main loop; the other half is engine/platform/JavaView.cpp. Both methods belong on one thread,
 * and fail with an IllegalStateException.
 */
final class GameView {
    private GameView() {}

    static void open(String title, Options options, Path icon) {
        open(title.getBytes(StandardCharsets.UTF_8), options.width, options.height, options.fullscreen, bytesOf(icon));
    }

    /** Returns when the game has ended. Until then the game calls the host on this thread. */
    static void run(Path packageFolder, Path writableFolder, boolean verbose) {
        run(bytesOf(packageFolder), bytesOf(writableFolder), verbose);
    }

    /** A path as the operating system spells it. */
    private static byte[] bytesOf(Path path) {
        return path.toString().getBytes(Charset.forName(System.getProperty("native.encoding")));
    }

    private static native void open(byte[] title, int width, int height, boolean fullscreen, byte[] iconFile);

    private static native void run(byte[] packageFolder, byte[] writableFolder, boolean verbose);
}
