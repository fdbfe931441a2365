/*
 * Runs the fitter's layout on request, looking the fitter up on first use and keeping it.
 */
#include "_Varno/Components/FixContentSizeFitter.h"

#include "platform/core/GameObject.h"

namespace Varno::Components {

void FixContentSizeFitter::FixContentSize() {
    if (!_contentSizeFitter) _contentSizeFitter = gameObject().GetComponent<platform::ContentSizeFitter>();
    platform::ContentSizeFitter* fitter = _contentSizeFitter.get();
    if (!fitter) return;
    using Mode = platform::ContentSizeFitter::FitMode;
    // Width goes first because a preferred height, as with wrapped text, can depend on it.
    if (fitter->horizontalFit() == Mode::PreferredSize) fitter->SetLayoutHorizontal();
    if (fitter->verticalFit() == Mode::PreferredSize) fitter->SetLayoutVertical();
}

}  // namespace Varno::Components
