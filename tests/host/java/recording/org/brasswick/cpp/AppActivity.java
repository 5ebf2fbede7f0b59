package recording.org.brasswick.cpp;

/** Prints every call with its arguments. */
public final class AppActivity {
    private AppActivity() {}

    private static void print(String... arguments) {
        final String method = new Throwable().getStackTrace()[1].getMethodName();
        System.err.println(method + "(" + String.join(", ", arguments) + ")");
    }

    public static void hideAd() { print(); }
    public static void showAd() { print(); }
    public static void isAvailAd() { print(); }
    public static void loadAdmob() { print(); }
    public static void loadChartboost() { print(); }
    public static void SaveImageAndroidJNI() { print(); }
    public static void ShareImageJNI() { print(); }
    public static void setValueForCheckScreen(String value) { print(value); }
    public static void showMoreApps(String link) { print(link); }
    public static void loadApp(String a, String b, String c, String d, String e, String f) { print(a, b, c, d, e, f); }
}
