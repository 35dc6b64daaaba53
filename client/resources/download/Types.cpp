/*
 * Gives the reflection layer the names under which the download types are known, and describes the
 * plain ones. A type registered by name alone, such as WwwDownLoadFile, has a static Describe of
 * its own; the functions here serve the types that are passed together with one.
 */
#include "client/resources/download/Types.h"

#include "client/resources/download/AssetBundleDownloader.h"
#include "client/resources/download/CustomWebRequestManager.h"
#include "client/resources/download/HttpUtil.h"
#include "client/resources/download/LuaHmDownloader.h"
#include "client/resources/download/WebRequestManager.h"
#include "client/resources/download/WwwDownLoadFile.h"
#include "client/resources/download/WwwDownLoadManager.h"
#include "engine/net/Types.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

// Hands out a copy of the bytes as a string. It is built from the whole range, so zero bytes
// inside do not cut it short.
void DescribeBuffer(TypeBuilder<ByteCacheStruct>& type) {
    type.Property("byteCache", [](const ByteCacheStruct& self) {
        return std::string(self.byteCache.begin(), self.byteCache.end());
    });
}

// Each getter goes through Read, which locks the record and copies it. Two properties read one
// after the other can therefore come from before and after a worker's Update; code that needs a
// matching State and Param has to take both from a single Read.
void DescribeRecord(TypeBuilder<ThreadCallBack>& type) {
    type.Property("State", [](const ThreadCallBack& self) { return self.Read().State; })
        .Property("CallBack", [](const ThreadCallBack& self) { return self.Read().CallBack; })
        .Property("Param", [](const ThreadCallBack& self) { return self.Read().Param; });
}

void DescribeInfo(TypeBuilder<HttpUtil::DownLoadInfo>& type) {
    using Self = HttpUtil::DownLoadInfo;
    // Unlike the hidden types here, this one gets a constructor, so a script can fill in a
    // download's description itself.
    type.Constructor<>()
        .Field("StrFileName", &Self::StrFileName, Scripted)
        .Field("FileDownloadUrl", &Self::FileDownloadUrl, Scripted)
        .Field("md5", &Self::md5, Scripted)
        .Field("AppendSizeNotify", &Self::AppendSizeNotify, Scripted)
        .Field("FinishCb", &Self::FinishCb, Scripted);
}

void DescribeVendorRequest(TypeBuilder<vendor::GetRequest>& type) {
    using Self = vendor::GetRequest;
    // These are methods and not fields because each one is a call into the Java object.
    type.Method("GetUrl", &Self::GetUrl)
        .Method("GetFilePath", &Self::GetFilePath)
        .Method("GetFileSize", &Self::GetFileSize)
        .Method("GetId", &Self::GetId)
        .Method("GetName", &Self::GetName);
}

}  // namespace

void RegisterDownloadTypes() {
    RegisterNetTypes();

    RegisterType<WwwDownLoadFile>("WwwDownLoadFile");
    RegisterType<WebRequestManager>("WebRequestManager");
    RegisterHiddenType<WebRequestLoader>("WebRequestLoader");
    RegisterType<CustomWebRequestManager>("CustomWebRequestManager");
    RegisterType<CustomWebRequest>("CustomWebRequest");
    RegisterType<CustomDownloadFileHandler>("CustomDownloadFileHandler");
    RegisterHiddenType<ByteCacheStruct>("ByteCacheStruct", DescribeBuffer);

    RegisterType<AssetBundleDownloader>("AssetBundleDownloader");
    RegisterType<HttpUtil>("HttpUtil");
    // The dotted name follows the nesting in C++.
    RegisterType<HttpUtil::DownLoadInfo>("HttpUtil.DownLoadInfo", DescribeInfo);
    RegisterHiddenType<ThreadCallBack>("ThreadCallBack", DescribeRecord);
    RegisterType<WwwDownLoadManager>("WwwDownLoadManager");

    RegisterType<LuaHmDownloader>("LuaHmDownloader");
    RegisterHiddenType<vendor::GetRequest>("GetRequest", DescribeVendorRequest);
    // Its functions run on the service's thread, so a script's must never get into them.
    RegisterHiddenType<HMDownloadCallback>("HMDownloadCallback", [](TypeBuilder<HMDownloadCallback>&) {});
}

}  // namespace lumora
