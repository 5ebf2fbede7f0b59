package desktop;

import java.io.File;
import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.nio.file.Path;

/** Hands things to the desktop's own programs, without a shell and without waiting for them. */
public final class Opener {
    private Opener() {}

    /** Links come from a server, so all but http and https are refused. */
    public static void openLink(String link) {
        if (link.matches("(?i)https?://\\P{Cc}+"))
            open(link);
        else
            System.err.println("Not opening " + link);
    }

    static void openFile(Path file) {
        open(file.toAbsolutePath().toString());
    }

    private static void open(String target) {
        try {
            new ProcessBuilder("xdg-open", target)
                .redirectInput(new File("/dev/null"))
                .redirectOutput(Redirect.DISCARD)
                .redirectError(Redirect.DISCARD)
                .start()
                .onExit()
                .thenAccept(opener -> {
                    if (opener.exitValue() != 0)
                        System.err.println("The desktop cannot open " + target);
                });
        } catch (IOException error) {
            System.err.println("Cannot open " + target + ": " + error.getMessage());
        }
    }
}
