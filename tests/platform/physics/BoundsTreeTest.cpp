/*
 * Checks the tree behind raycasts and trigger overlaps by comparing it with slower searches over
 * random, constantly changing scenes. The fixture builds boxes and alters them; after each batch
 * of changes, one test compares nearest hits with a plain scan of the colliders, and another
 * compares the recorded overlaps with a full sweep. In the trigger test, components also change
 * the scene from inside the notices themselves. The last test uses a bare tree to bound its height
 * and to count the leaves that a ray meets.
 */
#include "platform/physics/BoundsTree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/WorldFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

namespace platform {
namespace {

/// The reference: every collider looked at, in the system's order.
bool ScanNearest(const Physics& physics, const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit) {
    // The reach shrinks to the best distance so far, which spares later colliders needless work.
    // The strict comparison keeps the earlier collider on a tie, so the order of the list decides.
    // `hit` is written only when something was found.
    RaycastHit best, candidate;
    bool found = false;
    float reach = maxDistance;
    for (Collider* c : physics.colliders()) {
        if (!LayerMask::Contains(layerMask, c->layer())) continue;
        if (c->Raycast(ray, candidate, reach) && (!found || candidate.distance < best.distance)) {
            best = candidate;
            reach = candidate.distance;
            found = true;
        }
    }
    if (found) hit = best;
    return found;
}

class BoundsTreeTest : public testing::WorldFixture {
protected:
    // The fixed seed makes a failing scene and round come up again on the next run. An extra draw
    // anywhere shifts all the draws after it.
    std::mt19937 rng_{20261231};
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
    // Gives 0 to n - 1, so as a condition Pick(3) holds two times in three and !Pick(3) one time
    // in three.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    Vec3 Point(float r) { return {Uniform(-r, r), Uniform(-r, r), Uniform(-r, r)}; }
    Quat Turn() { return Quat::Euler(Uniform(-180, 180), Uniform(-180, 180), Uniform(-180, 180)); }

    /// A box somewhere, now and then below another object, turned, scaled, on a layer.
    void AddBox() {
        // The first box has nothing to hang from; later ones get a parent about one time in three.
        // AnyLive may also come back with null, which simply makes another root.
        GameObject* above = objects_.empty() || Pick(3) ? nullptr : AnyLive();
        Transform* parent = above ? &above->transform() : nullptr;
        GameObject* o = Make("Box" + std::to_string(objects_.size()), parent);
        o->setLayer(Pick(4));
        o->transform().setLocalPosition(Point(parent ? 3.0f : 12.0f));
        if (Pick(2)) o->transform().setLocalRotation(Turn());
        if (!Pick(3)) o->transform().setLocalScale({Uniform(0.3f, 2), Uniform(0.3f, 2), Uniform(0.3f, 2)});
        auto* box = o->AddComponent<BoxCollider>();
        box->setSize({Uniform(0.1f, 3), Uniform(0.1f, 3), Uniform(0.1f, 3)});
        if (!Pick(4)) box->setCenter(Point(1));
        box->setIsTrigger(!Pick(3));
        // Entries are not removed when their object is destroyed. The reference then gives null,
        // and whoever walks the list has to check for it.
        objects_.emplace_back(o);
    }
    GameObject* AnyLive() {
        // Twenty random tries bound the search when most entries are dead. Null therefore means
        // none was found, not that none is left.
        for (int tries = 0; tries < 20; ++tries)
            if (GameObject* o = objects_[Pick(int(objects_.size()))].get()) return o;
        return nullptr;
    }
    /// One change of the kinds that move a collider's shape, or take it out or in.
    void Change() {
        GameObject* o = AnyLive();
        // With no live object at hand a new box is added, so a scene that has been emptied fills
        // up again.
        if (!o) return AddBox();
        Transform& t = o->transform();
        auto* box = o->GetComponent<BoxCollider>();
        if (!box) {  // a handler took it away
            o->AddComponent<BoxCollider>();
            return;
        }
        switch (Pick(11)) {
            case 0: t.setPosition(Point(12)); break;
            case 1: t.setLocalRotation(Turn()); break;
            case 2: t.setLocalScale({Uniform(0.3f, 2), Uniform(0.3f, 2), Uniform(0.3f, 2)}); break;
            case 3: {
                GameObject* p = Pick(2) ? nullptr : AnyLive();
                // A new parent from the object's own subtree would close the hierarchy into a
                // loop, so that draw changes nothing. A null parent makes the object a root.
                if (!p || !p->transform().IsChildOf(t)) t.SetParent(p ? &p->transform() : nullptr, Pick(2));
                break;
            }
            case 4: box->setSize({Uniform(0.1f, 3), Uniform(0.1f, 3), Uniform(0.1f, 3)}); break;
            case 5: o->SetActive(!o->activeSelf()); break;
            case 6: box->SetEnabled(!box->enabled()); break;
            case 7: GameObject::DestroyImmediate(o); break;
            case 8: t.setPosition(t.position() + Point(0.04f)); break;  // within the tree's margin
            case 9: box->setIsTrigger(!box->isTrigger()); break;
            // Pick(11) gives 0 to 10 and the cases above take 0 to 9, so a plain addition is as
            // likely as each of them.
            default: AddBox(); break;
        }
    }
    Ray AnyRay() {
        Vec3 origin = Point(20);
        Vec3 dir;
        switch (Pick(3)) {
            case 0: dir = Vec3::down(); origin.y = 30; break;  // a pick from a top-down camera
            // A direction that is not of unit length shows whether the tree and the exact test
            // measure distance in the same way.
            case 1: dir = Point(1) * Uniform(0.2f, 5); break;  // not of unit length
            default: dir = (Point(8) - origin).normalized(); break;  // aimed into the crowd
        }
        return Ray(origin, dir);
    }

    std::vector<Ref<GameObject>> objects_;
};

TEST_F(BoundsTreeTest, RaycastsAnswerWhatAScanOfEveryColliderAnswers) {
    Physics& physics = world().system<Physics>();
    int hits = 0, rays = 0;
    for (int scene = 0; scene < 12; ++scene) {
        objects_.clear();
        const int boxes = 20 + Pick(200);
        for (int i = 0; i < boxes; ++i) AddBox();
        for (int round = 0; round < 30; ++round) {
            for (int i = 0; i < 40; ++i) {
                const Ray ray = AnyRay();
                const float reach = Pick(3) ? Physics::kInfinity : Uniform(0, 40);
                // Boxes lie on layers 0 to 3, so the masks 0 to 15 cover each combination of them,
                // including 0, which allows no hit.
                const int mask = Pick(2) ? LayerMask::kEverything : Pick(16);
                RaycastHit got, want;
                const bool hit = physics.RaycastNearest(ray, reach, mask, got);
                ASSERT_EQ(hit, ScanNearest(physics, ray, reach, mask, want)) << "scene " << scene << " round " << round;
                ++rays;
                if (!hit) continue;
                ++hits;
                // Both the collider and the exact distance must agree, so a tie has to be settled
                // as the scan settles it: first in the system's order.
                ASSERT_EQ(got.collider.get(), want.collider.get()) << "scene " << scene << " round " << round;
                EXPECT_EQ(got.distance, want.distance);
            }
            // Counts down to 0 inclusive, which makes one to six changes between rounds.
            for (int k = Pick(6); k >= 0; --k) Change();
        }
        // Only roots are destroyed here, as children go with their parent. Entries that died
        // during the rounds are null and skipped.
        for (auto& o : objects_)
            if (o && !o->parentObject()) GameObject::DestroyImmediate(o.get());
    }
    EXPECT_GT(hits, rays / 10) << "the scenes are crowded enough to hit";
}

/// While armed, does something drastic in the middle of the trigger pass that tells it of an
/// enter or an exit.
class Meddler : public Component {
public:
    // One handler shared by all instances, so the test can set it once for components that are
    // added later. While it is empty, notices do nothing.
    static inline std::function<void(Meddler&, Collider&)> onNotice;
    void OnTriggerEnter(Collider& other) override {
        if (onNotice) onNotice(*this, other);
    }
    void OnTriggerExit(Collider& other) override {
        if (onNotice) onNotice(*this, other);
    }
};

TEST_F(BoundsTreeTest, TriggerPassFindsWhatASweepOverEveryColliderFinds) {
    Physics& physics = world().system<Physics>();
    bool armed = false;
    // The handler holds references to this test's locals but lives in a static, so it must be
    // cleared before the test returns.
    Meddler::onNotice = [&](Meddler& self, Collider& other) {
        // Changes made between steps can raise exits as well. Unless armed, those notices leave
        // the scene alone, and so does the step whose result is compared.
        if (!armed) return;
        switch (Pick(12)) {
            case 0: GameObject::DestroyImmediate(&other); break;
            case 1: GameObject::DestroyImmediate(&other.gameObject()); break;
            // Destroys the receiver while its own notice is still running, so nothing may touch
            // `self` after this.
            case 2: GameObject::DestroyImmediate(&self.gameObject()); break;
            case 3: other.gameObject().SetActive(false); break;
            case 4: other.SetEnabled(false); break;
            case 5: other.transform().setPosition(Point(12)); break;
            case 6: other.transform().setPosition(other.transform().position() + Point(0.04f)); break;
            case 7: other.setIsTrigger(!other.isTrigger()); break;
            case 8: AddBox(); break;
            // Draws 9 to 11 do nothing, so a quarter of the notices let the pass go on
            // undisturbed.
            default: break;
        }
    };
    size_t overlaps = 0, checks = 0;
    for (int scene = 0; scene < 10; ++scene) {
        objects_.clear();
        const int boxes = 20 + Pick(150);
        for (int i = 0; i < boxes; ++i) {
            AddBox();
            // AddBox appends to the list, so the last entry is the box just made.
            GameObject& o = *objects_.back();
            if (!Pick(3)) o.AddComponent<Meddler>();
            if (!Pick(6)) {  // a second shape on the same object never meets the first
                auto* more = o.AddComponent<BoxCollider>();
                more->setSize({Uniform(0.1f, 3), Uniform(0.1f, 3), Uniform(0.1f, 3)});
                more->setIsTrigger(!Pick(2));
            }
        }
        for (int round = 0; round < 40; ++round) {
            armed = true;
            // This step runs with the handlers meddling. Its overlaps are not compared, since the
            // scene changes underneath it; the quiet step further down must recover from whatever
            // it left behind.
            physics.FixedStep();
            armed = false;
            for (int k = Pick(6); k >= 0; --k) Change();
            // A pick between passes brings the tree up to date before the pass looks at it.
            RaycastHit hit;
            if (Pick(2)) physics.RaycastNearest(AnyRay(), Physics::kInfinity, LayerMask::kEverything, hit);
            physics.FixedStep();
            const auto want = physics.SweepOverlaps();
            // Equal counts, together with each swept pair being recorded, rule out missing and
            // surplus pairs alike, given that the sweep lists no pair twice.
            ASSERT_EQ(physics.overlapCount(), want.size()) << "scene " << scene << " round " << round;
            for (const auto& [a, b] : want)
                ASSERT_TRUE(physics.AreOverlapping(*a, *b)) << "scene " << scene << " round " << round;
            overlaps += want.size();
            ++checks;
            for (int k = Pick(6); k >= 0; --k) Change();
        }
        for (auto& o : objects_)
            if (o && !o->parentObject()) GameObject::DestroyImmediate(o.get());
    }
    Meddler::onNotice = nullptr;
    // Requires more than five overlaps per check on average, as nearly empty scenes would agree
    // without proving much.
    EXPECT_GT(overlaps, 5 * checks) << "the scenes are crowded enough to overlap";
}

TEST_F(BoundsTreeTest, StaysShallowWhateverTheOrderOfInsertion) {
    BoundsTree tree;
    std::vector<int32_t> leaves;
    for (int i = 0; i < 4096; ++i) {  // a row, the worst order for a tree without rotations
        const Vec3 at{float(i), 0, 0};
        leaves.push_back(tree.Insert(at, at + Vec3::one(), nullptr));
    }
    // 4096 leaves need at least 12 levels, as 2^12 = 4096, and twice that is allowed. A tree that
    // degenerated into a chain would be thousands high.
    EXPECT_LE(tree.height(), 2 * 12);
    // Takes out the even leaves and then lifts the odd ones to y 5 to 6. That leaves 2048 = 2^11,
    // hence the bound of 2 * 11.
    for (size_t i = 0; i < leaves.size(); i += 2) tree.Remove(leaves[i]);
    for (size_t i = 1; i < leaves.size(); i += 2) tree.Update(leaves[i], {float(i), 5, 0}, {float(i) + 1, 6, 1});
    EXPECT_LE(tree.height(), 2 * 11);
    int met = 0;
    // Handing back the reach unchanged keeps the cast from being cut short. From x = -1 a length
    // of 5000 goes past the end of the row at 4096, and y = 5.5 runs through the middle of the
    // lifted leaves.
    tree.Raycast({-1, 5.5f, 0.5f}, {1, 0, 0}, 5000, [&](void*, float reach) {
        ++met;
        return reach;
    });
    EXPECT_EQ(met, 2048) << "a ray along the row meets every moved leaf";
}

}  // namespace
}  // namespace platform
