/*
 * Maps the overlay's state to its object's activity; IsOn reads it through the hierarchy.
 */
#include "platform/services/TutorialOverlayManager.h"

#include "platform/core/GameObject.h"

namespace platform {

bool TutorialOverlayManager::IsOn() const { return gameObject().activeInHierarchy(); }

void TutorialOverlayManager::SetOn(bool on) { gameObject().SetActive(on); }

}  // namespace platform
