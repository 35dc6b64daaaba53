/*
 * Makes the voice chat, the permission callbacks and the gallery's enumerations known to the
 * reflection registry. Registering touches no service: the functions registered for the voice chat
 * look the installed one up when they are called, so it may be installed or replaced after
 * registration.
 */
#include "engine/services/Types.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/services/Gallery.h"
#include "engine/services/Permissions.h"
#include "engine/services/VoiceChat.h"

namespace engine {
namespace {

/// Each call goes to the installed service; without one it is an error of the calling script.
void DescribeVoiceChat(TypeBuilder<VoiceChat>& type) {
    using Text = const std::string&;
    // The operations are virtual methods of an instance, so each is wrapped in a lambda that
    // scripts call as a static function, without an object of their own. `SetAppVersion` is not
    // among them.
    type.StaticMethod("Upload", [](Text path) { VoiceChat::Get().Upload(path); })
        .StaticMethod("Download", [](Text fileId, Text path) { VoiceChat::Get().Download(fileId, path); })
        .StaticMethod("Play", [](Text path) { VoiceChat::Get().Play(path); })
        .StaticMethod("Recognize", [](Text fileId) { VoiceChat::Get().Recognize(fileId); })
        .StaticMethod("Translate", [](Text text) { VoiceChat::Get().Translate(text); })
        .StaticMethod("EnterRoom", [](Text room) { VoiceChat::Get().EnterRoom(room); })
        .StaticMethod("ExitRoom", [] { VoiceChat::Get().ExitRoom(); });
}

}  // namespace

void RegisterServicesTypes() {
    RegisterType<PermissionCallbacks>("Engine.PermissionCallbacks",
                                      [](TypeBuilder<PermissionCallbacks>& type) {
                                          type.Constructor<>()
                                              .Field("granted", &PermissionCallbacks::granted, Scripted)
                                              .Field("denied", &PermissionCallbacks::denied, Scripted);
                                      });
    RegisterEnum<GalleryAccess>("Engine.GalleryAccess",
                                {{"Read", GalleryAccess::Read}, {"Write", GalleryAccess::Write}});
    RegisterEnum<GalleryPermission>("Engine.GalleryPermission",
                                    {{"Denied", GalleryPermission::Denied},
                                     {"Granted", GalleryPermission::Granted},
                                     {"ShouldAsk", GalleryPermission::ShouldAsk}});
    // The bits combine: Image with Video gives 3, which has no name of its own. Hence this
    // enumeration, unlike the two above, is registered with `UnnamedValues::Taken`.
    RegisterEnum<MediaType>(
        "Engine.MediaType",
        {{"Image", MediaType::Image}, {"Video", MediaType::Video}, {"Audio", MediaType::Audio}},
        UnnamedValues::Taken);
    RegisterType<VoiceChat>("Engine.VoiceChat", DescribeVoiceChat);
}

}  // namespace engine
