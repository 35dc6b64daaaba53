package lumora.vendor.download;

public record GetRequest(long getId, String getUrl, String getFilePath) {
    public static class Builder {
        private String url;
        private String filePath;

        public Builder url(String value) {
            url = value;
            return this;
        }

        public Builder filePath(String value) {
            filePath = value;
            return this;
        }

        public GetRequest build() { return new GetRequest(1L << 40, url, filePath); }
    }
}
