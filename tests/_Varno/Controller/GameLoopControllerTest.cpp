#include "_Varno/Controller/GameLoopController.h"

#include <string>
#include <vector>

#include "_Varno/Controller/GameTimeTracker.h"
#include "_Varno/VarnoFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace {

using platform::GameObject;
using Varno::Controller::GameLoopController;
using Varno::Controller::GameTimeTracker;
using Varno::Controller::ILoop;

/// Records its calls in a shared journal, and can act on the registry from inside a call.
struct Participant : ILoop {
    std::string name;
    std::vector<std::string>* journal;
    std::function<void()> during;
    Participant(std::string n, std::vector<std::string>* j) : name(std::move(n)), journal(j) {}
    void VUpdate() override {
        journal->push_back(name);
        if (during) during();
    }
    void VFixUpdate() override { journal->push_back(name + ".fixed"); }
};

class GameLoopControllerTest : public Varno::testing::VarnoFixture {
protected:
    std::vector<std::string> journal_;
};

TEST_F(GameLoopControllerTest, InstanceIsMadeOnceAndSurvivesAndADuplicateRemovesItself) {
    GameLoopController* loop = GameLoopController::Instance();
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->gameObject().name(), "GameLoopController");
    EXPECT_EQ(loop->gameObject().scene(), &world().scenes().survivors());
    EXPECT_EQ(GameLoopController::Instance(), loop);

    platform::Ref<GameObject> copy(Make("Copy"));
    copy->AddComponent<GameLoopController>();
    EXPECT_TRUE(copy) << "removed at the end of the frame";
    Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(GameLoopController::Instance(), loop);
}

TEST_F(GameLoopControllerTest, CallsEachParticipantOncePerFrameAndPerFixedStepInOrder) {
    GameLoopController* loop = GameLoopController::Instance();
    Participant a("a", &journal_), b("b", &journal_);
    loop->Register(&a);
    loop->Register(&b);
    loop->Register(&a);  // already there
    EXPECT_EQ(loop->count(), 2u);
    Step(1, platform::World::kFixedDeltaTime);  // exactly one fixed step
    EXPECT_EQ(journal_, (std::vector<std::string>{"a.fixed", "b.fixed", "a", "b"}));
    loop->UnRegister(&a);
    loop->UnRegister(&a);  // absent: ignored
    journal_.clear();
    Step(1, 0.001f);
    EXPECT_EQ(journal_, std::vector<std::string>{"b"});
    loop->UnRegister(&b);
}

TEST_F(GameLoopControllerTest, ChangesMadeDuringAPassTakeEffectSafely) {
    GameLoopController* loop = GameLoopController::Instance();
    Participant a("a", &journal_), b("b", &journal_), c("c", &journal_);
    loop->Register(&a);
    loop->Register(&b);
    // a takes b off (b may be about to go away) and adds c: b is skipped now, c starts next frame.
    a.during = [&] {
        loop->UnRegister(&b);
        loop->Register(&c);
        a.during = nullptr;
    };
    Step(1, 0.001f);
    EXPECT_EQ(journal_, std::vector<std::string>{"a"});
    journal_.clear();
    Step(1, 0.001f);
    EXPECT_EQ(journal_, (std::vector<std::string>{"a", "c"}));

    // A participant that destroys the registry mid-pass ends the pass.
    a.during = [&] { GameObject::DestroyImmediate(&loop->gameObject()); };
    journal_.clear();
    Step(1, 0.001f);
    EXPECT_EQ(journal_, std::vector<std::string>{"a"});
}

/// A participant that lives in a scene and may forget to take itself off.
struct SceneParticipant : platform::Component, ILoop {
    std::vector<std::string>* journal = nullptr;
    void VUpdate() override { journal->push_back(gameObject().name()); }
    void VFixUpdate() override {}
};

TEST_F(GameLoopControllerTest, ParticipantsFreedWithoutUnregisteringAreSkippedAndDropped) {
    GameLoopController* loop = GameLoopController::Instance();
    Register("Level", [this](platform::Scene&) {
        for (const char* name : {"p", "q"}) {
            auto* p = Make(name)->AddComponent<SceneParticipant>();
            p->journal = &journal_;
            GameLoopController::Instance()->Register(p);
        }
    });
    Register("Menu", [](platform::Scene&) {});
    Load("Level");
    Step(1, 0.001f);
    ASSERT_EQ(journal_, (std::vector<std::string>{"p", "q"}));
    EXPECT_EQ(loop->count(), 2u);

    // q frees p in the middle of a pass: p is not called again.
    Participant first("first", &journal_);
    loop->UnRegister(GameObject::Find("p")->GetComponent<SceneParticipant>());
    loop->Register(&first);
    loop->Register(GameObject::Find("p")->GetComponent<SceneParticipant>());
    first.during = [&] { GameObject::DestroyImmediate(GameObject::Find("p")); };
    journal_.clear();
    Step(1, 0.001f);
    EXPECT_EQ(journal_, (std::vector<std::string>{"q", "first"}));
    first.during = nullptr;
    EXPECT_EQ(loop->count(), 2u);

    // The registry outlives the scene; q goes with it.
    Load("Menu");
    Step(1, 0.001f);
    journal_.clear();
    Step(1, 0.001f);
    EXPECT_EQ(journal_, std::vector<std::string>{"first"});
    EXPECT_EQ(loop->count(), 1u);

    // One registered after the others died is called; the dead never are.
    auto* again = Make("again")->AddComponent<SceneParticipant>();
    again->journal = &journal_;
    loop->Register(again);
    loop->UnRegister(&first);
    journal_.clear();
    Step(1, 0.001f);
    EXPECT_EQ(journal_, std::vector<std::string>{"again"});
}

TEST_F(GameLoopControllerTest, NoRegistryOnceTheAppIsQuitting) {
    ASSERT_NE(GameLoopController::Instance(), nullptr);
    world().Quit();
    EXPECT_EQ(GameLoopController::Instance(), nullptr);
    EXPECT_EQ(GameObject::FindObjectsOfType<GameLoopController>().size(), 1u) << "nothing new is made";
}

TEST_F(GameLoopControllerTest, PlayTimeCountsWholeMinutesOneAFrameAndLeavesOutAdverts) {
    auto* tracker = Make("GameTimeTracker")->AddComponent<GameTimeTracker>();
    Step(150, 1.0f);  // 2.5 real minutes
    EXPECT_EQ(tracker->minutesPlayed(), 2);

    tracker->OnAdStart();
    Step(180, 1.0f);  // a 3-minute advert
    tracker->OnAdEnd();
    Step(1, 1.0f);
    EXPECT_EQ(tracker->minutesPlayed(), 2);
    EXPECT_NEAR(tracker->totalPlayTime(), 150.0f, 0.01f) << "counted from its first frame, advert left out";

    Step(1, 600.0f);  // a long stall: caught up one minute per frame
    EXPECT_EQ(tracker->minutesPlayed(), 3);
    Step(3, 0.001f);
    EXPECT_EQ(tracker->minutesPlayed(), 6);
}

}  // namespace
