#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Varno::Utilities {

/// Base of the app-wide controllers: one registered instance per concrete T. Later copies remove
/// their whole object at once; the registered one survives scene loads unless told otherwise.
template <class T>
class Singleton : public platform::Component {
public:
    /// The registered instance, or null before it exists and after it is destroyed.
    static T* Instance() { return instance_.get(); }

    bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }
    /// Authored value: only read at creation, so set it while the object is built or inactive.
    void setDontDestroyOnLoad(bool keep) { dontDestroyOnLoad_ = keep; }

    /// Registration happens here; derived controllers hook in through OnAwake.
    void Awake() final {
        if (T* registered = instance_.get()) {
            if (registered == this) return;
            // A second copy on the registered instance's own object takes only itself away:
            // removing the object would take the registered instance with it.
            if (&registered->gameObject() == &gameObject())
                platform::GameObject::DestroyImmediate(static_cast<platform::Component*>(this));
            else
                platform::GameObject::DestroyImmediate(&gameObject());
            return;
        }
        instance_ = static_cast<T*>(this);
        if (!gameObject().parentObject() && dontDestroyOnLoad_)
            platform::GameObject::DontDestroyOnLoad(&gameObject());
        OnAwake();
    }

    void OnDestroy() final {
        if (instance_.get() == this) instance_.reset();
    }

    void OnValidate() override {}
    void Start() override {}

protected:
    /// Runs once, on the registered instance only, at the end of its creation step.
    virtual void OnAwake() {}

private:
    inline static platform::Ref<T> instance_;
    bool dontDestroyOnLoad_ = true;
};

}  // namespace Varno::Utilities
