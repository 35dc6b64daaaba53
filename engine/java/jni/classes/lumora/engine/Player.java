package lumora.engine;

/** What the engine offers to an application's Java classes. */
public final class Player {
    /** The object on which the client calls the device's functions. */
    public static volatile Object currentActivity;

    /**
     * Has the components of the named scene object called with the text, on the main thread, at the start of a
     * later frame. May be called from any thread.
     */
    public static native void sendMessage(String objectName, String method, String text);

    private Player() {}
}
