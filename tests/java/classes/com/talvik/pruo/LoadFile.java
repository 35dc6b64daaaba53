package com.talvik.pruo;

import java.io.IOException;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;

public class LoadFile {
    public static byte[] LoadAB(String path) throws IOException {
        try (ZipFile archive = new ZipFile(System.getProperty("test.package"))) {
            ZipEntry entry = archive.getEntry("assets/" + path);
            return entry == null ? null : archive.getInputStream(entry).readAllBytes();
        }
    }
}
