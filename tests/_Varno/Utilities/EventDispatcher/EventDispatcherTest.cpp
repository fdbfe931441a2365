/*
 * Drives the event dispatcher through its public calls and checks who was called, in which order
 * and with which parameter. Listeners append to one shared vector, `heard_`, so a single
 * comparison covers order, number of calls and payload. Callbacks are removed by handing in an
 * equal callback built anew, which makes equality of callbacks as important here as dispatch. The
 * later tests cover lifetime: how the singleton is found or created, what is left when it or a
 * listener is destroyed, and what happens after the app quits.
 */
#include "_Varno/Utilities/EventDispatcher/EventDispatcher.h"

#include <string>
#include <vector>

#include "_Varno/Utilities/EventDispatcher/EventDispatcherExtension.h"
#include "_Varno/VarnoFixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using namespace Varno::Utilities::EventDispatcher;

/// A listener that records what it hears, by name.
class Ear : public platform::Component {
public:
    // Borrowed from the fixture, not owned. It stays null until MakeEar sets it, and OnEvent
    // dereferences it unchecked, so an Ear has to come from MakeEar before it is registered.
    std::vector<std::string>* heard = nullptr;
    std::string name;
    // Writes "a:7" for an int parameter of 7. An empty parameter, or one of another type, leaves
    // just "a", so the cast below cannot throw.
    void OnEvent(const std::any& p) {
        heard->push_back(name + (p.has_value() && p.type() == typeid(int) ? ":" + std::to_string(std::any_cast<int>(p)) : ""));
    }
};

class EventDispatcherTest : public Varno::testing::VarnoFixture {
protected:
    // Creates a game object of the same name to carry the Ear, so a test can destroy one listener
    // by destroying its object.
    Ear* MakeEar(const std::string& name) {
        Ear* e = Make(name)->AddComponent<Ear>();
        e->heard = &heard_;
        e->name = name;
        return e;
    }
    // Builds a new callback at each call. Passing Of(a) to RegisterListener and again to
    // RemoveListener therefore relies on the two comparing equal by listener and method, not on
    // being the same object.
    static EventCallback Of(Ear* e) { return EventCallback(e, &Ear::OnEvent); }

    std::vector<std::string> heard_;
};

using Heard = std::vector<std::string>;

TEST_F(EventDispatcherTest, PostWithoutListenersDoesNothing) {
    EventDispatcher* d = EventDispatcher::Instance();
    d->PostEvent(EventID::Coin, 5);
    // Removing from a kind that was never registered must not create its entry, which is what the
    // HasKey check on Gold shows.
    d->RemoveListener(EventID::Gold, Of(MakeEar("a")));
    EXPECT_FALSE(d->HasKey(EventID::Coin));
    EXPECT_FALSE(d->HasKey(EventID::Gold));
    EXPECT_TRUE(heard_.empty());
}

TEST_F(EventDispatcherTest, CallbacksRunInOrderAddedWithTheParameter) {
    EventDispatcher* d = EventDispatcher::Instance();
    Ear* a = MakeEar("a");
    Ear* b = MakeEar("b");
    d->RegisterListener(EventID::Coin, Of(a));
    d->RegisterListener(EventID::Coin, Of(b));
    // Registered under another kind: if kinds were mixed up, "b:7" would appear twice after the
    // Coin post.
    d->RegisterListener(EventID::Gold, Of(b));
    d->PostEvent(EventID::Coin, 7);
    EXPECT_EQ(heard_, (Heard{"a:7", "b:7"}));
}

TEST_F(EventDispatcherTest, RemoveTakesTheLastOccurrenceOnly) {
    EventDispatcher* d = EventDispatcher::Instance();
    Ear* a = MakeEar("a");
    Ear* b = MakeEar("b");
    // The order of `registered` matters. With a, b, a registered and a removed once, dropping the
    // last occurrence leaves a, b; dropping the first would leave b, a.
    const struct {
        const char* name;
        std::vector<Ear*> registered;
        std::vector<Ear*> removed;
        Heard expected;
    } cases[] = {
        {"twice, removed once", {a, a}, {a}, {"a"}},
        {"A B A, remove A", {a, b, a}, {a}, {"a", "b"}},
        {"other target kept", {a, b}, {a}, {"b"}},
        {"removing a stranger", {a}, {b}, {"a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (Ear* e : c.registered) d->RegisterListener(EventID::Score, Of(e));
        for (Ear* e : c.removed) d->RemoveListener(EventID::Score, Of(e));
        // The cases share `heard_` and the dispatcher, so both have to be emptied between them,
        // the record here and the listeners at the end of the loop.
        heard_.clear();
        d->PostEvent(EventID::Score);
        EXPECT_EQ(heard_, c.expected);
        // Empty the kind for the next case.
        while (d->ListenerCount(EventID::Score) > 0) {
            // Removing a callback that is not registered changes nothing, so both calls can run in
            // each round. The cases register just a and b, so a round takes out at least one
            // listener and the loop ends.
            d->RemoveListener(EventID::Score, Of(a));
            d->RemoveListener(EventID::Score, Of(b));
        }
    }
}

// The body is empty because this function matters by its address, not by what it does.
void HeardFree(const std::any&) {}

TEST_F(EventDispatcherTest, CallbacksUnderOneKeyAreToldApartByWhatTheyCall) {
    EventDispatcher* d = EventDispatcher::Instance();
    // Two different lambdas under one listener key: removing the first keeps the second.
    const auto first = [&](const std::any&) { heard_.push_back("first"); };
    const auto second = [&](const std::any&) { heard_.push_back("second"); };
    // Both callbacks use the fixture as their key, so the callable is the one thing left to tell
    // them apart.
    d->RegisterListener(EventID::Coin, EventCallback(this, first));
    d->RegisterListener(EventID::Coin, EventCallback(this, second));
    d->RemoveListener(EventID::Coin, EventCallback(this, first));
    d->PostEvent(EventID::Coin);
    EXPECT_EQ(heard_, (Heard{"second"}));

    // The same lambda under another key is another callback; wrapped in a std::function it is the same.
    d->RemoveListener(EventID::Coin, EventCallback(&heard_, second));
    EXPECT_EQ(d->ListenerCount(EventID::Coin), 1u);
    d->RemoveListener(EventID::Coin, EventCallback(this, EventCallback::Fn(second)));
    EXPECT_EQ(d->ListenerCount(EventID::Coin), 0u);

    // Free functions under a key are told apart by address.
    d->RegisterListener(EventID::Gold, EventCallback(this, &HeardFree));
    // This lambda has the same signature and an equally empty body as HeardFree, yet it is a
    // different target, so the registration must stay.
    d->RemoveListener(EventID::Gold, EventCallback(this, EventCallback::Fn([](const std::any&) {})));
    EXPECT_EQ(d->ListenerCount(EventID::Gold), 1u);
    d->RemoveListener(EventID::Gold, EventCallback(this, EventCallback::Fn(&HeardFree)));
    EXPECT_EQ(d->ListenerCount(EventID::Gold), 0u);
}

TEST_F(EventDispatcherTest, KindWithEveryListenerRemovedLeavesTheMapAtItsNextPost) {
    EventDispatcher* d = EventDispatcher::Instance();
    Ear* a = MakeEar("a");
    d->RegisterListener(EventID::Coin, Of(a));
    d->RemoveListener(EventID::Coin, Of(a));
    EXPECT_TRUE(d->HasKey(EventID::Coin)) << "removal keeps the kind";
    // The post finds a kind with no listeners, calls nobody and drops the entry. Registering
    // afterwards has to create the entry again, as the second half checks.
    d->PostEvent(EventID::Coin, 1);
    EXPECT_FALSE(d->HasKey(EventID::Coin));
    EXPECT_TRUE(heard_.empty());
    d->RegisterListener(EventID::Coin, Of(a));
    d->PostEvent(EventID::Coin, 2);
    EXPECT_EQ(heard_, (Heard{"a:2"}));
}

TEST_F(EventDispatcherTest, ListenersAddedOrRemovedDuringAPostCountFromTheNextPost) {
    EventDispatcher* d = EventDispatcher::Instance();
    Ear* a = MakeEar("a");
    Ear* b = MakeEar("b");
    // Changes the listener list of Coin while Coin is being posted. The running post keeps to the
    // listeners present when it began: a is still called although just removed, and b is not
    // called although just added.
    d->RegisterListener(EventID::Coin, EventCallback(this, [&](const std::any&) {
        heard_.push_back("first");
        d->RegisterListener(EventID::Coin, Of(b));
        d->RemoveListener(EventID::Coin, Of(a));
    }));
    // Has to be registered after the lambda, so that the removal happens before a's turn comes.
    d->RegisterListener(EventID::Coin, Of(a));
    d->PostEvent(EventID::Coin);
    EXPECT_EQ(heard_, (Heard{"first", "a"}));
}

TEST_F(EventDispatcherTest, InstanceIsOneSurvivingObjectOrTheOneAlreadyInTheScene) {
    // Asking HasInstance must not create a dispatcher; Instance does that when it finds none in
    // the scene.
    EXPECT_FALSE(EventDispatcher::HasInstance());
    Ref<EventDispatcher> placed(Make("Placed")->AddComponent<EventDispatcher>());
    EXPECT_EQ(EventDispatcher::Instance(), placed.get());
    // Destroying the placed dispatcher also clears the stored instance, so the next Instance call
    // has to build its own object among the survivors.
    GameObject::DestroyImmediate(&placed->gameObject());
    EXPECT_FALSE(EventDispatcher::HasInstance());

    EventDispatcher* made = EventDispatcher::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "Singleton - EventDispatcher");
    EXPECT_EQ(made->gameObject().scene(), &world().scenes().survivors());
    EXPECT_EQ(EventDispatcher::Instance(), made);
    EXPECT_EQ(GameObject::FindObjectsOfType<EventDispatcher>().size(), 1u);
}

TEST_F(EventDispatcherTest, SecondDispatcherPlacedInASceneRemovesItsOwnObject) {
    EventDispatcher* first = EventDispatcher::Instance();
    GameObject* second = Make("Second");
    // Taken before the component is added, since that step destroys the object and leaves `second`
    // dangling. The Ref then tests false.
    Ref<GameObject> secondRef(second);
    second->AddComponent<EventDispatcher>();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(EventDispatcher::Instance(), first);
}

TEST_F(EventDispatcherTest, DestroyedDispatcherForgetsItsListeners) {
    EventDispatcher* d = EventDispatcher::Instance();
    d->RegisterListener(EventID::Coin, Of(MakeEar("a")));
    GameObject::DestroyImmediate(&d->gameObject());
    EXPECT_FALSE(EventDispatcher::HasInstance());
    // Goes through Instance again because `d` is gone. The silence shows that the new dispatcher
    // did not inherit the old registrations.
    EventDispatcher::Instance()->PostEvent(EventID::Coin, 1);
    EXPECT_TRUE(heard_.empty());
}

TEST_F(EventDispatcherTest, APostStillReachesEveryListenerWhenOneDestroysTheDispatcher) {
    EventDispatcher* d = EventDispatcher::Instance();
    // The first listener destroys the dispatcher in the middle of its own post. The next listener
    // must still run and still get the parameter, hence "a:4".
    d->RegisterListener(EventID::Gold, EventCallback(this, [&](const std::any&) {
        heard_.push_back("closer");
        GameObject::DestroyImmediate(&d->gameObject());
    }));
    d->RegisterListener(EventID::Gold, Of(MakeEar("a")));
    d->PostEvent(EventID::Gold, 4);
    EXPECT_EQ(heard_, (Heard{"closer", "a:4"}));
    EXPECT_FALSE(EventDispatcher::HasInstance());
}

TEST_F(EventDispatcherTest, AListenerDestroyedWithoutRemovingItselfIsSkipped) {
    EventDispatcher* d = EventDispatcher::Instance();
    Ear* gone = MakeEar("gone");
    d->RegisterListener(EventID::Coin, Of(gone));
    d->RegisterListener(EventID::Coin, Of(MakeEar("b")));
    // The registration is left behind on purpose, so the post meets a callback whose listener no
    // longer exists and has to pass over it.
    GameObject::DestroyImmediate(&gone->gameObject());
    d->PostEvent(EventID::Coin, 6);
    EXPECT_EQ(heard_, (Heard{"b:6"}));
}

TEST_F(EventDispatcherTest, ExtensionForwardsAndPostsTheActionItself) {
    Ear* a = MakeEar("a");
    EventDispatcherExtension::RegisterListener(a, EventID::Gold, Of(a));
    EventDispatcherExtension::PostEvent(a, EventID::Gold, std::any(3));
    EventDispatcherExtension::PostEvent(a, EventID::Gold);
    EXPECT_EQ(heard_, (Heard{"a:3", "a"}));

    int ran = 0;
    EventDispatcherExtension::RegisterListener(a, EventID::Score, EventCallback(a, [](const std::any& p) {
        // The cast needs exactly std::function<void()> inside the any and throws std::bad_any_cast
        // for another type. That is why the post below wraps its lambda explicitly.
        std::any_cast<const std::function<void()>&>(p)();
    }));
    EventDispatcherExtension::PostEvent(a, EventID::Score, std::function<void()>([&] { ++ran; }));
    EXPECT_EQ(ran, 1);
    EventDispatcherExtension::RemoveListener(a, EventID::Gold, Of(a));
    EXPECT_EQ(EventDispatcher::Instance()->ListenerCount(EventID::Gold), 0u);
}

TEST_F(EventDispatcherTest, NothingOnceTheAppIsQuitting) {
    Ear* a = MakeEar("a");
    EventDispatcher::Instance()->RegisterListener(EventID::Coin, Of(a));
    // From here Instance gives null, and the extension calls must cope with that. The listener on
    // Coin was registered earlier, so an empty record means that the post reached nobody.
    world().Quit();
    EXPECT_EQ(EventDispatcher::Instance(), nullptr);
    EventDispatcherExtension::PostEvent(a, EventID::Coin, std::any(1));
    EventDispatcherExtension::RegisterListener(a, EventID::Gold, Of(a));
    EXPECT_TRUE(heard_.empty());
}

}  // namespace
