/*
 * Registers the element's sizes and its ignoreLayout switch as stored and scripted properties,
 * through setters that go by ChangeLayout; Layout::WishOf later reads the sizes by way of
 * LayoutWish.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
    using Self = LayoutElement;
    type.Base<UiComponent>()
        .Property("minSize", &Self::MinSize, &Self::SetMinSize, Stored | Scripted)
        .Property("preferredSize", &Self::PreferredSize, &Self::SetPreferredSize, Stored | Scripted)
        .Property("flexibleSize", &Self::FlexibleSize, &Self::SetFlexibleSize, Stored | Scripted)
        .Property("ignoreLayout", &Self::IgnoresLayout, &Self::SetIgnoreLayout, Stored | Scripted);
}

}  // namespace engine
