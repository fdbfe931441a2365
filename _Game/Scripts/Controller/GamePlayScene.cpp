#include "_Game/Scripts/Controller/GamePlayScene.h"

#include "_Game/Scripts/Controller/GamePlayController.h"
#include "_Game/Scripts/Controller/GamePlayUI.h"
#include "_Game/Scripts/Controller/InputController.h"
#include "_Game/Scripts/Data/DataLevels.h"
#include "_Game/Scripts/Data/SpriteAssets.h"
#include "_Game/TutorialGame/PointTutorial.h"
#include "_Game/TutorialGame/TutorialPlay.h"
#include "_Varno/Controller/AppScenes.h"
#include "_Varno/Controller/GameController.h"
#include "_Varno/Utilities/Camera Fit/CameraFit.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Game::Scripts::Controller {

using namespace platform;

void GamePlayScene::Register(SceneManager& scenes) { scenes.RegisterScene(kName, &Build); }

void GamePlayScene::RegisterApp(SceneManager& scenes) {
    Varno::Controller::GameController::SetLevelTotal([] { return Data::DataLevels::Instance().TotalLevel(); });
    Varno::Controller::AppScenes::Register(scenes, &Build);
}

void GamePlayScene::Build(Scene&) {
    // A run that starts here (a scripted play, a test) has no app controllers yet.
    Varno::Controller::AppScenes::AddAppControllers();

    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->setTag(Camera::kMainCameraTag);
    camObj->transform().SetPositionAndRotation(Vec3(0, 30, 0), Camera::TopDownRotation());
    auto* camera = camObj->AddComponent<Camera>();
    camera->setOrthographic(true);
    camera->setOrthographicSize(12);
    camera->setFarClipPlane(100);
    camObj->AddComponent<CameraFit>();

    GameObject* background = GameObject::Create("Background");
    background->transform().SetPositionAndRotation(Vec3(0, -1, 0), Quat::Euler(90, 0, 0));
    auto* backgroundRenderer = background->AddComponent<MeshRenderer>();
    backgroundRenderer->setShape(Shape::Quad(60, 90, Color::FromBytes(196, 224, 236)));
    backgroundRenderer->sortingOrder = -100;

    GameObject* parentTrain = GameObject::Create("ParentTrain");

    // The play area: the band of the screen between the top bar and the bottom of the view.
    GameObject* area = GameObject::Create("AreaLevel");
    auto* areaBox = area->AddComponent<BoxCollider>();
    areaBox->setSize(Vec3(20, 1, 14));
    areaBox->setIsTrigger(true);

    GameObject* winFx = GameObject::Create("WinFx");
    auto* fx = winFx->AddComponent<ParticleSystem>();
    fx->playOnAwake = false;
    fx->setLoop(false);
    fx->setDuration(2);
    fx->startColor = Color::FromBytes(255, 196, 40);
    fx->maxParticles = 60;
    fx->startSpeed = 8;
    fx->startSize = 0.6f;
    fx->startLifetime = 1.6f;

    // The HUD before the controller: its timer and body counter start listening before the level
    // start raises the first values (the full time, 0 of the limit).
    GamePlayUI::BuildHud();
    Transform* coinCounter = GamePlayUI::BuildCoinCounter();

    auto* controller = GameObject::Create("GamePlayController")->AddComponent<GamePlayController>();
    controller->parentTrain = &parentTrain->transform();
    controller->particleSystems = {fx};
    controller->targetRenderer = backgroundRenderer;
    controller->areaCollider = areaBox;
    // Seen straight from above, the default reference Z puts the play area below the view on narrow
    // levels; this one keeps levels in the middle of the screen, under the top bar.
    controller->baseZ = -1.0f;

    // After the controller: it takes the level the controller makes before its first frame.
    GameObject::Create("InputController")->AddComponent<InputController>();

    GameObject* tutorial = GameObject::Create("Tutorial");
    auto* canvas = tutorial->AddComponent<Canvas>();
    canvas->setSortingOrder(10);
    canvas->setReferenceResolution(Vec2(Screen::kDefaultWidth, Screen::kDefaultHeight));
    GameObject* hand = GameObject::Create("Hand", &tutorial->transform());
    hand->AddComponent<RectTransform>()->SetSize(140, 140);
    hand->AddComponent<Image>()->setSprite(Data::SpriteAssets::Named("sprites/hand", Vec2(140, 140)));
    auto* point = hand->AddComponent<TutorialGame::PointTutorial>();
    hand->SetActive(false);
    auto* hint = tutorial->AddComponent<TutorialGame::TutorialPlay>();
    hint->canvas = canvas;
    hint->objDrag = point;
    controller->tutorialPlay = hint;

    GamePlayUI::BuildPopups(coinCounter);
    GamePlayUI::BuildCoinEffect();
}

}  // namespace Game::Scripts::Controller
