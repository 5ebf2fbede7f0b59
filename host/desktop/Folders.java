package desktop;

import java.io.IOException;
import java.net.URI;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** Where things are, by the XDG conventions. */
final class Folders {
    private Folders() {}

    /** Holds the host's jar, the game's library and the package. */
    static Path installation() {
        final String jar = Folders.class.getProtectionDomain().getCodeSource().getLocation().toString();
        return Path.of(URI.create(jar)).getParent();
    }

    /** The game's writable folder. */
    static Path data() {
        return named("XDG_DATA_HOME", home().resolve(".local/share")).resolve("sprinkle-works");
    }

    static Path pictures() throws IOException {
        final Path list = named("XDG_CONFIG_HOME", home().resolve(".config")).resolve("user-dirs.dirs");
        final Matcher entry = Pattern.compile("(?m)^XDG_PICTURES_DIR=\"(?:\\$HOME/?)?(.*)\"")
                                  .matcher(Files.exists(list) ? Files.readString(list) : "");
        return home().resolve(entry.find() ? entry.group(1).replaceAll("\\\\(.)", "$1") : "Pictures");
    }

    private static Path home() {
        return named("HOME", Path.of(System.getProperty("user.home")));
    }

    /** The folder in an environment variable, which counts only when it is absolute. */
    private static Path named(String variable, Path otherwise) {
        final String folder = System.getenv(variable);
        return folder != null && folder.startsWith("/") ? Path.of(folder) : otherwise;
    }
}
