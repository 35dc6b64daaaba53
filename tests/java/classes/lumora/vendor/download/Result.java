package lumora.vendor.download;

public record Result(int getCode, String getMessage) {
    public static final int SUCCESS = 10;
}
