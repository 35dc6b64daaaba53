package lumora.vendor.download;

import java.io.File;

public interface Callback {
    record Progress(int getProgress, long getFinishedSize) {}

    record Response(int getCode, String getMessage, File getContent) {}

    GetRequest onStart(GetRequest request);

    void onProgress(GetRequest request, Progress progress);

    void onSuccess(Response response);

    void onException(GetRequest request, Exception exception, Response response);
}
