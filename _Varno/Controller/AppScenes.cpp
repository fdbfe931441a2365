/*
 * Registers the app's scene builders and builds two of the scenes here. The SDK scene starts the
 * SDK and hands over through BeginLoading; the loading scene lays out its widgets and wires them
 * into a LoadingController. Registration order matters, because BeginLoading picks the following
 * scene by build index. AddAppControllers tests each controller's Instance before creating it, so
 * a second call adds no duplicates.
 */
#include "_Varno/Controller/AppScenes.h"

#include <utility>

#include "_Varno/Controller/BeginLoading.h"
#include "_Varno/Controller/CurrencyController.h"
#include "_Varno/Controller/GameController.h"
#include "_Varno/Controller/GameTimeTracker.h"
#include "_Varno/Controller/LoadingController.h"
#include "_Varno/Controller/MusicController.h"
#include "_Varno/Controller/SceneController.h"
#include "_Varno/Utilities/VString.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/services/Brevik.h"
#include "platform/services/DebugConsole.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Varno::Controller {
namespace {

using platform::GameObject;
using platform::Vec2;

/// A UI child at a place in its parent's rectangle.
template <class T>
T* Widget(const char* name, platform::Transform& parent, Vec2 size, Vec2 position) {
    GameObject* o = GameObject::Create(name, &parent);
    T* w = o->AddComponent<T>();
    // Looked up after the widget is added, so a rectangle that came with the widget is reused and
    // one is added only when there is none.
    auto* rect = o->GetComponent<platform::RectTransform>();
    if (!rect) rect = o->AddComponent<platform::RectTransform>();
    rect->SetSize(size);
    rect->setAnchoredPosition(position);
    return w;
}

/// Stretches a rectangle over its parent's.
void Fill(platform::RectTransform& rect) {
    // With the anchors on opposite corners the size delta is a difference from the parent's size,
    // so zero means an exact fit. This replaces the size given to Widget.
    rect.setAnchorMin(Vec2(0, 0));
    rect.setAnchorMax(Vec2(1, 1));
    rect.setSizeDelta(Vec2(0, 0));
    rect.setAnchoredPosition(Vec2(0, 0));
}

platform::Text* Label(const char* name, platform::Transform& parent, Vec2 position, const char* text) {
    auto* t = Widget<platform::Text>(name, parent, Vec2(600, 60), position);
    t->setFontSize(40);
    t->setAlignment(platform::TextAlignment::MiddleCenter);
    t->setText(text);
    return t;
}

void AddDebugConsole(GameObject& controller) {
    GameObject* panel = GameObject::Create("DebugConsole", &controller.transform());
    // GameController finds this panel although it is inactive, and its Start sets the visibility
    // from EnableDebug.
    panel->SetActive(false);  // shown only when debugging is switched on
    auto* canvas = panel->AddComponent<platform::Canvas>();
    canvas->setSortingOrder(1000);
    auto* console = panel->AddComponent<platform::DebugConsole>();
    auto* lines = Widget<platform::Text>("Lines", panel->transform(), Vec2(0, 0), Vec2(0, 0));
    Fill(lines->rectTransform());
    lines->setFontSize(18);
    // The text covers the whole panel; as a raycast target it would catch touches meant for the
    // game beneath it.
    lines->setRaycastTarget(false);
    lines->setColor(platform::Color(0.6f, 1.0f, 0.6f, 1.0f));
    console->text = lines;
}

}  // namespace

void AppScenes::Register(platform::SceneManager& scenes, platform::SceneManager::Builder gamePlay,
                         platform::SceneManager::Builder home) {
    auto standIn = [](platform::Scene&) { AddAppControllers(); };
    scenes.RegisterScene(kSdkScene, BuildSdkScene);
    scenes.RegisterScene(Utilities::VString::LOADING, BuildLoading);
    scenes.RegisterScene(Utilities::VString::GAME_PLAY, gamePlay ? std::move(gamePlay) : standIn);
    scenes.RegisterScene(Utilities::VString::HOME_SCENE, home ? std::move(home) : [](platform::Scene&) {});
}

void AppScenes::BuildSdkScene(platform::Scene&) {
    platform::Brevik::Initialize();
    // No scene name is given, so BeginLoading takes the next one in build order: from index 0 here
    // to index 1, the loading scene.
    GameObject::Create("Brevik")->AddComponent<BeginLoading>()->delayBeforeLoad = 0;
}

void AppScenes::AddAppControllers() {
    if (!SceneController::Instance()) GameObject::Create("SceneController")->AddComponent<SceneController>();
    if (!MusicController::Instance()) {
        GameObject* o = GameObject::Create("MusicController");
        o->SetActive(false);  // wakes with its sources in place
        auto source = [o](const char* name) {
            auto* s = GameObject::Create(name, &o->transform())->AddComponent<platform::AudioSource>();
            // The parent is still inactive, so this is set before the source wakes and nothing
            // starts playing by itself on activation.
            s->playOnAwake = false;
            return s;
        };
        auto* music = o->AddComponent<MusicController>();
        music->effectSource = source("EffectSource");
        music->musicSource = source("MusicSource");
        music->musicSource->loop = true;  // the background music plays on, whatever clip it is given
        music->soundUISource = source("SoundUISource");
        o->SetActive(true);
    }
    if (!CurrencyController::Instance())
        GameObject::Create("CurrencyController")->AddComponent<CurrencyController>();
    if (!GameController::Instance()) {
        GameObject* o = GameObject::Create("GameController");
        // Kept inactive until the console hangs below it: GameController searches its children
        // once, in OnAwake, and would miss a console added later.
        o->SetActive(false);
        AddDebugConsole(*o);
        o->AddComponent<GameController>();
        o->SetActive(true);
    }
    if (!GameTimeTracker::Instance()) GameObject::Create("GameTimeTracker")->AddComponent<GameTimeTracker>();
}

void AppScenes::BuildLoading(platform::Scene&) {
    AddAppControllers();
    GameObject* root = GameObject::Create("Canvas");
    // Laid out for the phone screen; any other window shows it scaled to fit.
    root->AddComponent<platform::Canvas>()->setReferenceResolution(
        Vec2(platform::Screen::kDefaultWidth, platform::Screen::kDefaultHeight));
    auto* background = Widget<platform::Image>("Background", root->transform(), Vec2(0, 0), Vec2(0, 0));
    Fill(background->rectTransform());
    background->setColor(platform::Color::FromBytes(40, 44, 80));

    auto* frame = Widget<platform::Image>("BarFrame", root->transform(), Vec2(620, 44), Vec2(0, -300));
    frame->setColor(platform::Color::FromBytes(20, 22, 40));
    // A child of the frame and smaller by 20 by 16 units, which leaves a border of 10 at each side
    // and 8 above and below.
    auto* bar = Widget<platform::Image>("ProgressBar", frame->transform(), Vec2(600, 28), Vec2(0, 0));
    bar->setColor(platform::Color::FromBytes(255, 200, 60));
    // The filled type lets the fill amount decide the visible width: 0.5 shows 300 of the 600
    // units.
    bar->setType(platform::Image::Type::Filled);
    bar->setFillMethod(platform::Image::FillMethod::Horizontal);
    // LoadingController zeroes the bar in Awake too, but that may run before progressBar is
    // assigned below.
    bar->setFillAmount(0);

    auto* loading = GameObject::Create("LoadingController")->AddComponent<LoadingController>();
    loading->progressBar = bar;
    loading->txtPercent = Label("TxtPercent", root->transform(), Vec2(0, -240), "0%");
    loading->txtLoading = Label("TxtLoading", root->transform(), Vec2(0, -360), ".Loading");
}

}  // namespace Varno::Controller
