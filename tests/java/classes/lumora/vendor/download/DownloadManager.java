package lumora.vendor.download;

import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.net.URI;
import java.nio.file.Files;
import lumora.Activity;

/** A vendor's download service that calls back on a Java thread. */
public class DownloadManager {
    public static class Builder {
        public Builder(String name) {}

        public DownloadManager build(Activity activity) { return new DownloadManager(); }
    }

    public Result start(GetRequest request, Callback callback) {
        new Thread(() -> download(callback.onStart(request), callback)).start();
        return new Result(Result.SUCCESS, "");
    }

    public Result cancelRequest(long id) { return new Result(1, "cannot cancel " + id); }

    private static void download(GetRequest request, Callback callback) {
        File file = new File(request.getFilePath());
        try (InputStream body = URI.create(request.getUrl()).toURL().openStream()) {
            callback.onProgress(request, new Callback.Progress(100, Files.copy(body, file.toPath())));
            callback.onSuccess(new Callback.Response(200, "", file));
        } catch (IOException failure) {
            callback.onException(request, failure, null);
        }
    }
}
