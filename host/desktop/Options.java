package desktop;

import java.util.Iterator;
import java.util.List;

/** The command line, as usage.txt describes it. */
final class Options {
    private static final int LONGEST_SIDE = 8192;

    /** Both are 0 when the size is left to the view. */
    int width, height;
    boolean fullscreen, verbose, help;

    /** Throws IllegalArgumentException with one line that says what is wrong. */
    Options(String[] arguments) {
        for (Iterator<String> words = List.of(arguments).iterator(); words.hasNext();) {
            final String word = words.next();
            switch (word) {
                case "--size" -> readSize(words.hasNext() ? words.next() : "");
                case "--fullscreen" -> fullscreen = true;
                case "--verbose" -> verbose = true;
                case "--help", "-h" -> help = true;
                default -> throw new IllegalArgumentException("there is no option " + word);
            }
        }
    }

    private void readSize(String size) {
        final String[] sides = size.split("x", -1);
        if (sides.length != 2 || (width = side(sides[0])) == 0 || (height = side(sides[1])) == 0)
            throw new IllegalArgumentException("--size takes WxH such as 1024x768, each from 1 to " + LONGEST_SIDE);
    }

    /** 0 for what is no side of a window. */
    private static int side(String digits) {
        try {
            final int length = Integer.parseInt(digits);
            return length >= 1 && length <= LONGEST_SIDE ? length : 0;
        } catch (NumberFormatException error) {
            return 0;
        }
    }
}
