#include "_Game/Scripts/TrainTemplate.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "_Game/Scripts/Component/RailVisual.h"
#include "_Game/Scripts/PosCharacter.h"
#include "_Game/Scripts/RuleController/GridGlobal.h"
#include "_Game/Scripts/Train.h"
#include "_Game/Scripts/TrainBody.h"
#include "_Game/Scripts/TrainBodyAnim.h"
#include "_Game/Scripts/TrainDef.h"
#include "_Game/Scripts/TrainHead.h"
#include "_Game/Scripts/TrainHeadAnim.h"
#include "_Game/Scripts/TrainInputController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quat.h"
#include "_Varno/Utilities/VString.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shape.h"
#include "platform/render/WorldText.h"

namespace Game::Scripts {

using platform::Color;
using platform::GameObject;
using platform::Transform;
using platform::Vec3;

namespace {

std::shared_ptr<platform::Material> MaterialFor(const std::string& name, Color color) {
    // Materials are shared assets: one per look for the whole run.
    static std::vector<std::shared_ptr<platform::Material>> cache;
    for (const auto& m : cache)
        if (m->name() == name) return m;
    cache.push_back(platform::Material::Create(name, color));
    return cache.back();
}

GameObject* Child(const char* name, Transform& parent, Vec3 localPosition = {}) {
    GameObject* o = GameObject::Create(name, &parent);
    o->transform().setLocalPosition(localPosition);
    return o;
}

/// A drawn part: its shape (what it takes up, and what is drawn without art), look and art.
void Draw(GameObject& o, platform::Shape shape, const std::string& materialName, Color color, std::string art) {
    auto* renderer = o.AddComponent<platform::MeshRenderer>();
    shape.color = color;
    renderer->setShape(shape);
    renderer->setMaterial(MaterialFor(materialName, color));
    renderer->setArt(std::move(art));
}

/// A world counter above a car; a top-down camera reads it.
platform::WorldText* Counter(const char* name, Transform& parent, Vec3 localPosition, float cs) {
    GameObject* o = Child(name, parent, localPosition);
    o->transform().setLocalRotation(platform::Quat::Euler(90, 0, 0));
    auto* text = o->AddComponent<platform::WorldText>();
    text->setCharacterSize(0.014f * cs);  // 42 pt: about 0.5 cell tall, 14 px or more on the widest level
    text->setColor(Color::white());
    return text;
}

/// The car's animator on its model: resting, the bumps (short, each ending where it began), and
/// for a head the held front pose with its own side bumps and the way back. Offsets are in the
/// car's axes: x to its right, z ahead.
platform::Animator* CarAnimator(Transform& visual, float cs, bool head) {
    using VString = Varno::Utilities::VString;
    using Motion = platform::AnimatorMotion;
    auto* animator = visual.gameObject().AddComponent<platform::Animator>();
    animator->AddState("Idle", 1, true);
    animator->AddBool(VString::ANIM_HEAD_MOVING);
    constexpr float kBump = 0.35f;
    auto bump = [cs](Vec3 offset, Vec3 scale, float yaw) {
        Motion m;
        m.swing.offset = offset * cs;
        m.swing.scale = scale;
        m.swing.euler = {0, yaw, 0};
        return m;
    };
    const Motion right = bump({-0.12f, 0, 0}, {0.85f, 1, 1}, -8);  // struck on the right: away to the left
    const Motion left = bump({0.12f, 0, 0}, {0.85f, 1, 1}, 8);
    Motion front = bump({0, 0, -0.12f}, {1, 1, 0.82f}, 0);
    const Motion back = bump({0, 0, 0.12f}, {1, 1, 0.82f}, 0);
    animator->AddState(VString::ANIM_HEAD_STABBED_R, kBump, false, right);
    animator->AddState(VString::ANIM_HEAD_STABBED_L, kBump, false, left);
    animator->AddState(VString::ANIM_HEAD_STABBED_BACK, kBump, false, back);
    if (!head) {
        animator->AddState(VString::ANIM_HEAD_STABBED_FONT, kBump, false, front);
        return animator;
    }
    // The head stays pushed back and squashed after a front bump until it comes back.
    Motion::Pose held;
    held.offset = Vec3{0, 0, -0.07f} * cs;
    held.scale = {1, 1, 0.88f};
    front.to = held;
    Motion frontRight = right, frontLeft = left, comeBack;
    frontRight.from = frontRight.to = held;
    frontLeft.from = frontLeft.to = held;
    comeBack.from = held;
    animator->AddState(VString::ANIM_HEAD_STABBED_FONT, kBump, false, front);
    animator->AddState(VString::ANIM_HEAD_STABBED_FONT_R, kBump, false, frontRight);
    animator->AddState(VString::ANIM_HEAD_STABBED_FONT_L, kBump, false, frontLeft);
    animator->AddState(VString::ANIM_HEAD_COME_BACK, 0.3f, false, comeBack);
    return animator;
}

/// Ice block with its counter (shown while the car is locked), rail arrows, and the car's collider.
/// The collider is the car's pick for drags and its contact trigger: a cell wide and a little longer
/// than a cell, so cars in line (of the same or another train) overlap, and a car touches the side
/// of a car on the next rail it faces, but cars side by side on parallel rails do not.
void CommonParts(TrainSegment& car, Transform& visual, float cs) {
    Transform& root = car.transform();
    auto* pick = car.gameObject().AddComponent<platform::BoxCollider>();
    pick->setIsTrigger(true);
    pick->setSize({1.0f * cs, 0.6f * cs, 1.04f * cs});
    pick->setCenter({0, 0.3f * cs, 0});

    GameObject* ice = Child("Ice", root, {0, 0.3f * cs, 0});
    Draw(*ice, platform::Shape::Box({0.9f * cs, 0.7f * cs, 0.95f * cs}), "Ice", Color(0.7f, 0.9f, 1.0f, 0.6f), "ice");
    platform::WorldText* countIce = Counter("CountIce", ice->transform(), {0, 0.5f * cs, 0}, cs);

    GameObject* railObject = Child("RailVisual", root);
    auto* rail = railObject->AddComponent<Component::RailVisual>();
    std::array<GameObject*, 3> arrows{};
    const char* names[] = {"ArrowUp", "ArrowLeft", "ArrowRight"};
    for (int i = 0; i < 3; ++i) {
        arrows[i] = Child(names[i], railObject->transform());
        Draw(*arrows[i], platform::Shape::Box({0.3f * cs, 0.02f * cs, 0.3f * cs}), "Arrow", Color(1, 1, 1, 0.8f),
             "arrow");
        arrows[i]->SetActive(false);
    }
    rail->SetArrows(arrows[0], arrows[1], arrows[2]);
    car.SetParts(ice, countIce, rail, &visual);
}

}  // namespace

Color TrainTemplate::ColorOf(ColorType color) {
    switch (color) {
        case ColorType::Blue: return Color::FromBytes(52, 120, 230);
        case ColorType::Red: return Color::FromBytes(225, 60, 55);
        case ColorType::Purple: return Color::FromBytes(150, 80, 210);
        case ColorType::Yellow: return Color::FromBytes(245, 205, 50);
        case ColorType::Green: return Color::FromBytes(70, 190, 90);
        case ColorType::None: break;
    }
    return Color::FromBytes(150, 150, 150);
}

float TrainTemplate::YawOf(MoveDirection facing) {
    switch (facing) {
        case MoveDirection::Up: return 0;
        case MoveDirection::Right: return 90;
        case MoveDirection::Down: return 180;
        case MoveDirection::Left: return 270;
    }
    return 0;
}

platform::Prefab TrainTemplate::MakeBody(ColorType color, int seats, float cs) {
    return platform::Prefab("Body", [color, seats, cs](GameObject& root) {
        const Color paint = Color::Lerp(ColorOf(color), Color::white(), 0.2f);
        const std::string look = "Body " + ToString(color);
        auto* body = root.AddComponent<TrainBody>();
        Transform& t = root.transform();

        GameObject* visual = Child("Visual", t, {0, 0.22f * cs, 0});
        Draw(*visual, platform::Shape::Box({0.75f * cs, 0.45f * cs, 0.85f * cs}), look, paint, "carriage");

        GameObject* top = Child("Top", t, {0, 0.5f * cs, 0});
        Draw(*top, platform::Shape::Box({0.8f * cs, 0.08f * cs, 0.9f * cs}), look, paint, "roof");
        GameObject* topFake = Child("TopFake", t, {0, 0.5f * cs, 0});
        Draw(*topFake, platform::Shape::Box({0.8f * cs, 0.08f * cs, 0.9f * cs}), look, paint, "roof");

        // Seats in two columns, front to back.
        GameObject* holder = Child("Seats", t, {0, 0.46f * cs, 0});
        std::vector<PosCharacter*> seatList;
        const int rows = (seats + 1) / 2;
        for (int i = 0; i < seats; ++i) {
            const float x = (i % 2 == 0 ? -0.18f : 0.18f) * cs;
            const float z = rows > 1 ? (0.25f - 0.5f * static_cast<float>(i / 2) / static_cast<float>(rows - 1)) * cs : 0;
            GameObject* seat = Child(("Seat " + std::to_string(i)).c_str(), holder->transform(), {x, 0, z});
            Draw(*seat, platform::Shape::Box({0.25f * cs, 0.02f * cs, 0.2f * cs}), "Seat", Color(0.15f, 0.15f, 0.2f),
                 "seat");
            seatList.push_back(seat->AddComponent<PosCharacter>());
        }
        body->SetBodyParts(top, topFake, holder, std::move(seatList));
        CommonParts(*body, visual->transform(), cs);
        root.AddComponent<TrainBodyAnim>()->SetParts(body, CarAnimator(visual->transform(), cs, false));
    });
}

platform::Prefab TrainTemplate::Make(const TrainDef& def, float cs) {
    return platform::Prefab("Train " + ToString(def.color), [def, cs](GameObject& root) {
        auto* train = root.AddComponent<Train>();
        auto* input = root.AddComponent<TrainInputController>();
        input->SetTrain(train);

        GameObject* headObject = Child("Head", root.transform());
        headObject->transform().setLocalRotation(platform::Quat::Euler(0, YawOf(def.facing), 0));
        auto* head = headObject->AddComponent<TrainHead>();
        Transform& h = headObject->transform();
        GameObject* visual = Child("Visual", h, {0, 0.25f * cs, 0});
        // The locomotive's nose points along the head's forward, which is its facing.
        Draw(*visual, platform::Shape::Box({0.8f * cs, 0.5f * cs, 0.9f * cs}), "Head " + ToString(def.color),
             ColorOf(def.color), "locomotive");
        // The counter sits on the plate of the locomotive's cab, behind its middle.
        head->SetCountCharacter(Counter("CountCharacter", h, {0, 0.8f * cs, -0.24f * cs}, cs));
        CommonParts(*head, visual->transform(), cs);
        headObject->AddComponent<TrainHeadAnim>()->SetParts(head, CarAnimator(visual->transform(), cs, true));

        train->Author(def, head, MakeBody(def.color, def.seatsPerBody, cs), input);
    });
}

Train* TrainTemplate::Build(RuleController::GridGlobal& level, const TrainDef& def) {
    // The train stands where its head starts, as a portal places the trains it makes: whatever
    // reads the head before the train's first frame (the level-1 hint) finds it there.
    Transform& parent = level.transform();
    const platform::Vec3 at = level.GetWorldCenterOfCell(def.head);
    GameObject* o = Make(def, level.CellSize()).Instantiate(at, parent.rotation(), &parent);
    return o ? o->GetComponent<Train>() : nullptr;
}

}  // namespace Game::Scripts
