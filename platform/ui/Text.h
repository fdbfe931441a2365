#pragma once
#include "platform/ui/TextBase.h"

namespace platform {

/// A plain UI text: the string is shown as it is.
class Text final : public TextBase {};

}  // namespace platform
