import java.lang.reflect.Method;
import java.util.concurrent.FutureTask;

/** What the tests have done on the Java side. */
final class Probe {
    private Probe() {}

    static void loadEntryPoints() {
        System.loadLibrary("hostTests");
    }

    /** Returns when the method has. */
    static void callOnAnotherThread(String className, String methodName) throws Exception {
        final Method method = Class.forName(className).getMethod(methodName);
        final FutureTask<Object> call = new FutureTask<>(() -> method.invoke(null));
        new Thread(call).start();
        call.get();
    }
}
