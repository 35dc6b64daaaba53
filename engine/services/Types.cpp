#include "engine/services/Types.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/services/Gallery.h"
#include "engine/services/Permissions.h"

namespace engine {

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
    RegisterEnum<MediaType>(
        "Engine.MediaType",
        {{"Image", MediaType::Image}, {"Video", MediaType::Video}, {"Audio", MediaType::Audio}},
        UnnamedValues::Taken);
}

}  // namespace engine
