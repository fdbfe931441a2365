/*
 * Checks that a behaviour hands out its own object's transform even when the creation hook was
 * overridden without the base call or has not run yet.
 */
#include "_Varno/Components/VBehaviour.h"

#include "_Varno/VarnoFixture.h"

namespace {

using Varno::Components::VBehaviour;

class Plain : public VBehaviour {};

/// Overrides the creation hook and forgets the base call.
class ForgetfulAwake : public VBehaviour {
public:
    void Awake() override {}
};

using VBehaviourTest = Varno::testing::VarnoFixture;

TEST_F(VBehaviourTest, VTransformIsTheOwnTransformWhetherOrNotTheCreationHookFilledIt) {
    auto* a = Make("A")->AddComponent<Plain>();
    auto* b = Make("B")->AddComponent<ForgetfulAwake>();
    platform::GameObject* sleeping = Make("C");
    sleeping->SetActive(false);
    auto* c = sleeping->AddComponent<Plain>();  // creation hook not run yet

    EXPECT_EQ(&a->VTransform(), &a->transform());
    EXPECT_EQ(&b->VTransform(), &b->transform());
    EXPECT_EQ(&c->VTransform(), &c->transform());
    // Asking twice covers both the first lookup and a repeated one after it.
    EXPECT_EQ(&b->VTransform(), &b->VTransform());
}

}  // namespace
