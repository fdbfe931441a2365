#pragma once
#include <string>

#include "platform/ui/TextBase.h"

namespace platform {

/// A rich UI text: the string may carry markup tags such as <b>, <color=#ff0000> or <size=40>,
/// which the presentation layer interprets. A separate kind from Text, so lookups tell them apart.
class RichText final : public TextBase {
public:
    /// The string without its tags: each "<...>" goes (a lone '<' stays).
    std::string visibleText() const override;
};

}  // namespace platform
