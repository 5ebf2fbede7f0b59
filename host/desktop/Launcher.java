package desktop;

import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Path;
import org.brasswick.cpp.AppActivity;

/** Loads the game's library, makes its view and runs it until it ends. */
public final class Launcher {
    private static final int FAILED = 1;
    private static final int MISUSED = 2;

    private Launcher() {}

    public static void main(String[] arguments) throws IOException {
        final Options options;
        try {
            options = new Options(arguments);
        } catch (IllegalArgumentException error) {
            exit(MISUSED, error.getMessage() + " (try --help)");
            return;
        }
        try {
            if (options.help)
                printUsage();
            else
                play(options);
        } catch (IllegalStateException | UnsatisfiedLinkError error) {
            exit(FAILED, error.getMessage());
        }
    }

    private static void play(Options options) {
        final Path packageFolder = Folders.installation().resolve("package");
        System.load(Folders.installation().resolve("libsprinkleworks.so").toString());
        GameView.open("Sprinkle Works", options, packageFolder.resolve("app_icon.png"));
        AppActivity.initGameViaNative();
        GameView.run(packageFolder, Folders.data(), options.verbose);
    }

    private static void printUsage() throws IOException {
        try (InputStream usage = Launcher.class.getResourceAsStream("usage.txt")) {
            usage.transferTo(System.out);
        }
    }

    private static void exit(int status, String reason) {
        System.err.println("sprinkle-works: " + reason);
        System.exit(status);
    }
}
