package lumora;

public class Activity {
    public static class Metrics {
        public int widthPixels = 2400;
        public int heightPixels = 1080;
    }

    public static class Resources {
        public Metrics getDisplayMetrics() { return new Metrics(); }
    }

    private float brightness;

    public Resources getResources() { return new Resources(); }

    public void SetScreenBrightness(float value) { brightness = value; }

    public float GetScreenBrightness() { return brightness; }

    public boolean isFoldable(Activity activity) { return activity == this; }
}
