#pragma once

namespace platform {

/// Something that knows the size it would like (texts, images); content-size fitters read it.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float preferredWidth() const = 0;
    virtual float preferredHeight() const = 0;
};

}  // namespace platform
