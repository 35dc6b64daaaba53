/*
 * Turns two transforms into a link of the navigation mesh, reading their positions afresh at each
 * gathering, so a moved end shows up as a changed link.
 */
#include "engine/navigation/NavMeshLink.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void NavMeshLink::Describe(TypeBuilder<NavMeshLink>& type) {
    // "end" is a keyword of the scripts.
    type.Field("startTransform", &NavMeshLink::start, Stored | Scripted)
        .Field("endTransform", &NavMeshLink::end, Stored | Scripted)
        .Field("bidirectional", &NavMeshLink::bidirectional, Stored | Scripted)
        .Field("area", &NavMeshLink::area, Stored | Scripted);
}

// While either end is unset the link adds nothing, and the mesh treats it as removed.
void NavMeshLink::AddTo(NavFeatures& features) const {
    if (start && end) features.links.push_back({start->Position(), end->Position(), bidirectional, area});
}

}  // namespace engine
