#pragma once
#include "platform/core/Component.h"

namespace platform {

class GameObject;

/// Fades and gates a UI subtree as a whole. Groups nest: alphas multiply and a single "off"
/// above an object wins, up to and including a group that ignores its parents.
/// Only active, enabled groups count.
class CanvasGroup : public Component {
public:
    /// 0 … 1, clamped.
    float alpha() const { return alpha_; }
    void setAlpha(float a);
    /// Off: buttons and other controls below do not react (they still take presses).
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    /// Off: presses go through everything below to what lies underneath.
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    /// The product of the alphas of the groups on and above the object.
    static float AlphaFor(const GameObject& object);
    static bool InteractableFor(const GameObject& object);
    static bool BlocksRaycastsFor(const GameObject& object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace platform
