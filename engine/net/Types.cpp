#include "engine/net/Types.h"

#include "engine/net/HttpStream.h"
#include "engine/net/Ping.h"
#include "engine/net/SimpleDownload.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Types.h"

namespace engine {

namespace {

void DescribeForm(TypeBuilder<WebForm>& type) {
    type.Constructor<>()
        .Method("AddField", [](WebForm& form, const std::string& name,
                               const std::string& value) { form.AddField(name, value); })
        .Method("AddField", [](WebForm& form, const std::string& name,
                               std::int64_t value) { form.AddField(name, value); })
        .Method("Encode", &WebForm::Encode);
}

void DescribePing(TypeBuilder<Ping>& type) {
    type.Constructor<std::string>().Property("isDone", &Ping::IsDone).Property("time", &Ping::Time);
}

void DescribeStreamRequest(TypeBuilder<HttpStreamRequest>& type) {
    using Self = HttpStreamRequest;
    type.Constructor<>()
        .Field("url", &Self::url, Scripted)
        .Field("keepAlive", &Self::keepAlive, Scripted)
        .Field("useProxy", &Self::useProxy, Scripted)
        .Field("connectionLimit", &Self::connectionLimit, Scripted)
        .Property("timeout", [](const Self& self) { return self.timeout.count(); })
        .Property("readTimeout", [](const Self& self) { return self.readTimeout.count(); });
}

}  // namespace

void RegisterNetTypes() {
    RegisterSceneTypes();

    RegisterEnum<WebResult>("Engine.WebResult", {{"InProgress", WebResult::InProgress},
                                                 {"Success", WebResult::Success},
                                                 {"ConnectionError", WebResult::ConnectionError},
                                                 {"ProtocolError", WebResult::ProtocolError},
                                                 {"HandlerError", WebResult::HandlerError}});
    RegisterType<WebForm>("Engine.WebForm", DescribeForm);
    RegisterHiddenType<DownloadHandler>("Engine.DownloadHandler", [](TypeBuilder<DownloadHandler>& type) {
        type.Property("progress", &DownloadHandler::Progress);
    });
    RegisterType<WebRequest>("Engine.WebRequest");
    RegisterType<SimpleDownload>("Engine.SimpleDownload");
    RegisterType<HttpStreamRequest>("Engine.HttpStreamRequest", DescribeStreamRequest);
    RegisterType<Ping>("Engine.Ping", DescribePing);
}

}  // namespace engine
