#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/ContentSizeFitter.h"

namespace Varno::Components {

/// Applies the object's content-size fitter at once, for scene events that need the size now.
class FixContentSizeFitter : public platform::Component {
public:
    /// Each axis fitted to its preferred size is laid out now.
    void FixContentSize();

private:
    platform::Ref<platform::ContentSizeFitter> _contentSizeFitter;
};

}  // namespace Varno::Components
