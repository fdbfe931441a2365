/*
 * Checks that looking up components by type gives the answers a dynamic_cast would, for plain
 * bases and for interfaces that lie before or after the component part of an object. A table pairs
 * the components to add with a lookup, whose result is turned into text and compared. A second
 * test does the same for searches through children, parents and the whole world.
 */
#include "platform/core/ComponentCast.h"

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <string>
#include <vector>

#include "platform/WorldFixture.h"
#include "platform/core/GameObject.h"

namespace platform {
namespace {

struct Labelled {
    virtual ~Labelled() = default;
    virtual std::string label() const = 0;
};
struct Shape : Component {};
struct Square : Shape {};
struct Sign : Component, Labelled {
    std::string label() const override { return "sign"; }
};
// The interface comes first: its part of the object lies before the component's.
struct Badge : Labelled, Shape {
    // Read through the interface pointer, so the expected "badge 7" also shows that the pointer
    // leads to the right part of the object.
    int number = 7;
    std::string label() const override { return "badge " + std::to_string(number); }
};

using Adder = std::function<void(GameObject&)>;
template <class T>
Adder Add() {
    // The type is fixed inside the lambda, so one table can hold adders for different component
    // classes.
    return [](GameObject& o) { o.AddComponent<T>(); };
}

/// What a lookup answers: the index among the object's components, and the label for Labelled.
template <class T>
std::string Found(GameObject& o) {
    T* t = o.GetComponent<T>();
    if (!t) return "none";
    std::string out;
    // T may be an interface unrelated to Component, and its part of the object may lie at another
    // address. The result is therefore cast across to Component first, and only then are plain
    // addresses compared.
    for (size_t i = 0; i < o.components().size(); ++i)
        if (static_cast<void*>(o.components()[i].get()) == static_cast<void*>(dynamic_cast<Component*>(t)))
            out = "#" + std::to_string(i);
    if constexpr (std::is_same_v<T, Labelled>) out += " " + t->label();
    return out;
}

struct Case {
    const char* name;
    std::vector<Adder> components;  // after the transform, #0
    std::function<std::string(GameObject&)> ask;
    std::string expected;
};

class ComponentCastTest : public testing::WorldFixture {};

TEST_F(ComponentCastTest, LookupByTypeFindsWhatADynamicCastWould) {
    const std::vector<Case> cases = {
        {"a base finds the derived", {Add<Square>()}, Found<Shape>, "#1"},
        {"a derived does not find the base", {Add<Shape>()}, Found<Square>, "none"},
        {"the first match wins", {Add<Shape>(), Add<Square>()}, Found<Shape>, "#1"},
        {"a later exact match", {Add<Shape>(), Add<Square>()}, Found<Square>, "#2"},
        {"every component is a component", {Add<Sign>()}, Found<Component>, "#0"},
        {"the transform by its class", {Add<Sign>()}, Found<Transform>, "#0"},
        {"an interface after the component", {Add<Shape>(), Add<Sign>()}, Found<Labelled>, "#2 sign"},
        {"an interface before the component", {Add<Badge>()}, Found<Labelled>, "#1 badge 7"},
        {"a base through the interface-first class", {Add<Sign>(), Add<Badge>()}, Found<Shape>, "#2"},
        {"nothing of that kind", {Add<Shape>()}, Found<Labelled>, "none"},
    };
    // Twice, on fresh objects: the first lookup of a pair works it out, later ones reuse it.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            // A new object for each case keeps components of earlier cases out of the indexes.
            GameObject* o = Make(c.name);
            for (const Adder& add : c.components) add(*o);
            EXPECT_EQ(c.ask(*o), c.expected) << c.name << ", round " << round;
        }
    }
}

TEST_F(ComponentCastTest, ListsAndSearchesBelowFindDerivedAndInterfaceComponents) {
    GameObject* root = Make("Root");
    root->AddComponent<Badge>()->number = 1;
    GameObject* child = Make("Child", &root->transform());
    child->AddComponent<Sign>();
    child->AddComponent<Square>();
    // Labelled matches the root's Badge and the child's Sign; Shape matches the Badge and the
    // child's Square; Component on the child also counts its transform, giving 3.
    EXPECT_EQ(root->GetComponentsInChildren<Labelled>().size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<Shape>().size(), 2u);
    EXPECT_EQ(child->GetComponents<Component>().size(), 3u);
    EXPECT_EQ(root->GetComponentInChildren<Labelled>()->label(), "badge 1");
    // The child has no Badge of its own, so the search climbs to the root.
    EXPECT_EQ(child->GetComponentInParent<Badge>(), root->GetComponent<Badge>());
    EXPECT_EQ(GameObject::FindObjectsOfType<Square>().size(), 1u);
}

}  // namespace
}  // namespace platform
