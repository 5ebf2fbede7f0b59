package desktop;

import java.io.IOException;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Files;
import java.nio.file.Path;

/** The picture that the game leaves in its writable folder. */
public final class Keepsake {
    private static final Path PICTURE = Folders.data().resolve("RenderedImage.jpg");

    private Keepsake() {}

    /** Copies it into the user's pictures, under the first number that is free. */
    public static void save() {
        if (!isTaken())
            return;
        try {
            final Path album = Files.createDirectories(Folders.pictures());
            int number = 1;
            while (!copyAsNew(album.resolve("Sprinkle Works " + number + ".jpg")))
                ++number;
        } catch (IOException error) {
            System.err.println("Cannot save the picture: " + error);
        }
    }

    public static void share() {
        if (isTaken())
            Opener.openFile(PICTURE);
    }

    private static boolean isTaken() {
        final boolean taken = Files.isRegularFile(PICTURE);
        if (!taken)
            System.err.println("There is no picture yet");
        return taken;
    }

    private static boolean copyAsNew(Path copy) throws IOException {
        try {
            Files.copy(PICTURE, copy);
            return true;
        } catch (FileAlreadyExistsException earlier) {
            return false;
        }
    }
}
