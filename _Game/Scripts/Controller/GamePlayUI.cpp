/*
 * Builds the play scene's interface in code, as four screen canvases: the HUD, the coin counter,
 * the popups and the flying coins. Small helpers make one box, picture or label each; larger ones
 * combine them into buttons, popup frames and settings rows, and the public builders arrange these
 * and hand the finished parts to the components that drive them. The coin counter comes before the
 * popups, because the transform it returns is passed down to the win popup as the place its coins
 * fly to. The popup and coin canvases are put together asleep and woken once their references are
 * set. The first three are rebuilt with the scene, while the flying coins are made once and
 * reused.
 */
#include "_Game/Scripts/Controller/GamePlayUI.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "_Game/Scripts/Component/ButtonReload.h"
#include "_Game/Scripts/Component/ButtonSetting.h"
#include "_Game/Scripts/Component/CountBodyUI.h"
#include "_Game/Scripts/Component/TimerUI.h"
#include "_Game/Scripts/Data/SpriteAssets.h"
#include "_Game/Scripts/Popup/PopupLose.h"
#include "_Game/Scripts/Popup/PopupSetting.h"
#include "_Game/Scripts/Popup/PopupUnlockFeature.h"
#include "_Game/Scripts/Popup/PopupWin.h"
#include "_Varno/CoinFX/Scripts/CoinEffect.h"
#include "_Varno/CoinFX/Scripts/CoinEffectController.h"
#include "_Varno/Components/Currency.h"
#include "_Varno/Components/LevelTextUI.h"
#include "_Varno/Components/SliderSetting.h"
#include "_Varno/Components/ToggleSetting.h"
#include "_Varno/Components/UIButtonEffect.h"
#include "_Varno/Controller/PopupController.h"
#include "_Varno/DataScripts/GameConfig.h"
#include "_Varno/DebugLevel/DebugLevel.h"
#include "_Varno/Localization/Scripts/ButtonLanguage.h"
#include "_Varno/Localization/Scripts/LanguageCode.h"
#include "_Varno/Localization/Scripts/SetTextLanguageId.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Game::Scripts::Controller {
namespace {

using namespace platform;
using Setting = Varno::Components::ToggleSetting::SettingEnum;
using Varno::Localization::Scripts::LanguageID;

// The palette: a warm panel on a dimmed play field, one header colour per popup.
constexpr Color kDim = Color(0.05f, 0.05f, 0.1f, 0.65f);
constexpr Color kPanel = Color::FromBytes(255, 248, 234);
constexpr Color kPanelEdge = Color::FromBytes(120, 86, 60);
// The default colour of Label, meant for the light panels; captions on coloured or dark boxes pass
// their own colour instead.
constexpr Color kInk = Color::FromBytes(70, 56, 72);
constexpr Color kWinHeader = Color::FromBytes(92, 190, 96);
constexpr Color kLoseHeader = Color::FromBytes(230, 92, 82);
constexpr Color kUnlockHeader = Color::FromBytes(146, 104, 224);
constexpr Color kSettingHeader = Color::FromBytes(72, 142, 224);
constexpr Color kGreenButton = Color::FromBytes(84, 200, 104);
constexpr Color kOrangeButton = Color::FromBytes(255, 160, 52);
// The fourth byte is the opacity: 220 of 255 is about 86 percent, so the play field still shows
// faintly behind the bar.
constexpr Color kBar = Color::FromBytes(40, 44, 80, 220);
constexpr Color kPill = Color::FromBytes(30, 34, 62, 230);
constexpr Color kOn = Color::FromBytes(84, 200, 104);
constexpr Color kOff = Color::FromBytes(170, 170, 180);

/// A root canvas laid out for the phone screen (1080 × 1920), scaled to fit any other.
Canvas* ScreenCanvas(GameObject& o, int order) {
    auto* canvas = o.AddComponent<Canvas>();
    // The order decides which canvas lies over which, so the builders take it from the named
    // constants of GamePlayUI instead of writing numbers in place.
    canvas->setSortingOrder(order);
    canvas->setReferenceResolution(Vec2(Screen::kDefaultWidth, Screen::kDefaultHeight));
    return canvas;
}

RectTransform& Rect(GameObject& o) {
    // Reuses a rectangle that is already there, so Node, Anchor and Fill can be applied to one
    // object in turn and keep changing the same component.
    auto* r = o.GetComponent<RectTransform>();
    return r ? *r : *o.AddComponent<RectTransform>();
}

/// A UI object of a size at a place in its parent's rectangle.
GameObject* Node(const char* name, Transform& parent, Vec2 size, Vec2 position) {
    GameObject* o = GameObject::Create(name, &parent);
    // The rectangle is added before any graphic. The position counts from the parent's centre, y
    // upward, until Anchor or Fill changes that: the HUD's side buttons at x ±450 are 120 wide, so
    // they reach 510 of the 540 units on each side.
    RectTransform& r = Rect(*o);
    r.SetSize(size);
    r.setAnchoredPosition(position);
    return o;
}

/// Anchors a rectangle to a point of its parent (0..1 each way), its pivot there too.
void Anchor(GameObject& o, Vec2 at) {
    RectTransform& r = Rect(o);
    // Size and position are read before the anchors and pivot change and written back afterwards,
    // so both keep their numbers. The position is then measured from the new point, which moves
    // the object on screen; callers that want another offset set it after this call.
    const Vec2 size = r.size();
    const Vec2 position = r.anchoredPosition();
    r.setAnchorMin(at);
    r.setAnchorMax(at);
    r.setPivot(at);
    r.SetSize(size);
    r.setAnchoredPosition(position);
}

void Fill(GameObject& o) {
    RectTransform& r = Rect(o);
    // With the anchors on opposite corners and no size difference, the rectangle follows its
    // parent's size. The size given to Box or Node beforehand no longer counts, which is why the
    // dimmer can be created with 0 by 0.
    r.setAnchorMin(Vec2(0, 0));
    r.setAnchorMax(Vec2(1, 1));
    r.setSizeDelta(Vec2(0, 0));
    r.setAnchoredPosition(Vec2(0, 0));
}

Image* Box(const char* name, Transform& parent, Vec2 size, Vec2 position, Color color) {
    // Leaves the image's raycast setting alone, so a box can take presses; callers that lay a box
    // over something pressable turn that off themselves.
    auto* image = Node(name, parent, size, position)->AddComponent<Image>();
    image->setColor(color);
    return image;
}

Image* Picture(const char* name, Transform& parent, Vec2 size, Vec2 position, const std::string& sprite) {
    auto* image = Box(name, parent, size, position, Color::white());
    image->setSprite(Data::SpriteAssets::Named(sprite, size));
    // The sprite is requested at the size of the box, and keeping its aspect avoids stretching art
    // of another shape. Presses pass through, so an icon never blocks the control it decorates.
    image->setPreserveAspect(true);
    image->setRaycastTarget(false);
    return image;
}

Text* Label(const char* name, Transform& parent, Vec2 size, Vec2 position, const std::string& text, float fontSize,
            Color color = kInk) {
    auto* t = Node(name, parent, size, position)->AddComponent<Text>();
    t->setText(text);
    t->setFontSize(fontSize);
    t->setColor(color);
    t->setAlignment(TextAlignment::MiddleCenter);
    // Captions lie on top of buttons and switches; as press targets they would catch the press
    // meant for the box underneath.
    t->setRaycastTarget(false);
    return t;
}

/// The label shows the text of `key` in the player's language; the text it was built with (the
/// English one) stays when the table has none.
void Localise(Text& label, LanguageID key, bool upper = false) {
    // Set up asleep, so its first lookup is already of its own key.
    GameObject& o = label.gameObject();
    // This is the object's own flag, not the state of its parents. A label inside a sleeping popup
    // therefore gets its flag back as it was, without waking the popup.
    const bool active = o.activeSelf();
    o.SetActive(false);
    auto* localised = o.AddComponent<Varno::Localization::Scripts::SetTextLanguageId>();
    localised->languageID = key;
    localised->isUpper = upper;
    localised->txtText = &label;
    o.SetActive(active);
}

/// A coloured button with a caption (in the player's language when it has a key) and the
/// framework's press feel.
Button* CaptionButton(const char* name, Transform& parent, Vec2 size, Vec2 position, Color color,
                      const std::string& caption, std::optional<LanguageID> key = std::nullopt) {
    Image* face = Box(name, parent, size, position, color);
    GameObject& o = face->gameObject();
    auto* button = o.AddComponent<Button>();
    o.AddComponent<Varno::Scripts::Components::UIButtonEffect>();
    // The font follows the button's height: 140 high gives 58.8, 76 high gives about 32. The
    // caption sits 4 units above the centre. Without a key, as for "Go" and "X", the text stays as
    // passed.
    Text* t = Label("Caption", o.transform(), size, Vec2(0, 4), caption, size.y * 0.42f, Color::white());
    if (key) Localise(*t, *key);
    return button;
}

/// A round icon button carrying a ButtonBase kind (the reload and settings buttons).
template <class ButtonKind>
ButtonKind* IconButton(const char* name, Transform& parent, Vec2 position, const std::string& sprite) {
    Image* face = Box(name, parent, Vec2(120, 120), position, Color::white());
    face->setSprite(Data::SpriteAssets::Named(sprite, Vec2(120, 120)));
    GameObject& o = face->gameObject();
    o.AddComponent<Button>();
    o.AddComponent<Varno::Scripts::Components::UIButtonEffect>();
    // The specific kind goes on last, when the image, the Button and the press effect are already
    // on the object.
    return o.AddComponent<ButtonKind>();
}

/// The popups' frame: a full-screen dimmer that takes presses (the play field below stays still),
/// a panel with an edge and a coloured header band with the title.
struct Frame {
    // The full-screen object that carries the popup component; switching it on or off shows or
    // hides the dimmer and the panel together.
    GameObject* root;
    // The edge box, not the face: the popup's contents are its children, placed from its centre,
    // and the popup animates it as mainObj.
    Transform* panel;
    // Handed back because the builders treat it differently: some give it a language key, while
    // the lose popup keeps it to write itself.
    Text* title;
};

template <class PopupKind>
Frame PopupFrame(const char* name, Transform& parent, Vec2 panelSize, Color header, const std::string& title,
                 PopupKind*& popup) {
    // The popup comes back through a reference parameter so that PopupKind is deduced from the
    // caller's pointer. The caller fills in the remaining fields while the root is still asleep.
    GameObject* root = GameObject::Create(name, &parent);
    root->SetActive(false);  // shown by the game; the controller's warm-up wakes it once
    Fill(*root);
    // Must stay the root's first child: BuildPopupSetting fetches the dimmer with GetChild(0).
    Image* dim = Box("Dim", root->transform(), Vec2(0, 0), Vec2(0, 0), kDim);
    Fill(dim->gameObject());
    // The edge is 16 larger than the face each way, which leaves a border of 8 on each side. The
    // panel sits 40 above the middle of the screen.
    Image* edge = Box("Panel", root->transform(), panelSize + Vec2(16, 16), Vec2(0, 40), kPanelEdge);
    Box("Face", edge->transform(), panelSize, Vec2(0, 0), kPanel);
    // The band is 150 high, so its centre lies 75 below the top of the panel. For the win popup,
    // 1060 high, that is y 455, covering 380 to 530; contents should stay below it.
    Image* band = Box("Header", edge->transform(), Vec2(panelSize.x, 150), Vec2(0, panelSize.y / 2 - 75), header);
    Text* t = Label("Title", band->transform(), Vec2(panelSize.x - 40, 120), Vec2(0, 0), title, 64, Color::white());
    popup = root->AddComponent<PopupKind>();
    popup->mainObj = &edge->transform();
    return {root, &edge->transform(), t};
}

/// One settings row: icon, name, the switch (its "on" means the setting is off) and maybe a volume.
void SettingRow(Transform& panel, float y, const char* name, const std::string& icon, Setting setting,
                bool withSlider, std::optional<LanguageID> key = std::nullopt) {
    GameObject* row = Node(name, panel, Vec2(760, 130), Vec2(0, y));
    Picture("Icon", row->transform(), Vec2(90, 90), Vec2(-320, 0), icon);
    // With a slider the name moves up by 24 to make room: it then covers -6 to 54, while the
    // volume box at -34 covers -56 to -12. Without one the name is centred in the row.
    Text* caption = Label("Name", row->transform(), Vec2(300, 60), Vec2(-110, withSlider ? 24 : 0), name, 40);
    caption->setAlignment(TextAlignment::MiddleLeft);
    if (key) Localise(*caption, *key);

    Image* back = Box("Toggle", row->transform(), Vec2(160, 76), Vec2(290, 0), Color::FromBytes(230, 224, 214));
    GameObject& toggleObj = back->gameObject();
    toggleObj.AddComponent<Toggle>();
    // The two faces have the same place and size, and ToggleSetting receives both to show the one
    // that fits. Neither takes presses, so these land on the box behind, which holds the Toggle.
    Image* on = Box("IconOn", toggleObj.transform(), Vec2(150, 66), Vec2(0, 0), kOn);
    on->setRaycastTarget(false);
    Localise(*Label("Text", on->transform(), Vec2(150, 66), Vec2(0, 2), "ON", 34, Color::white()),
             LanguageID::On, true);
    Image* off = Box("IconOff", toggleObj.transform(), Vec2(150, 66), Vec2(0, 0), kOff);
    off->setRaycastTarget(false);
    Localise(*Label("Text", off->transform(), Vec2(150, 66), Vec2(0, 2), "OFF", 34, Color::white()),
             LanguageID::Off, true);
    // The settings popup is still asleep at this point, so the kind of setting and both icons are
    // in place before the component wakes.
    auto* toggle = toggleObj.AddComponent<Varno::Components::ToggleSetting>();
    toggle->SettingType = setting;
    toggle->IconOn = &on->gameObject();
    toggle->IconOff = &off->gameObject();

    if (!withSlider) return;
    // The slider is drawn by the window itself; the clear box is what presses land on.
    Image* hit = Box("Volume", row->transform(), Vec2(340, 44), Vec2(-30, -34), Color::clear());
    // A clear box is invisible but, unlike Picture and Label, remains a press target. The slider
    // gets the same setting as the switch, so both controls of a row act on one setting.
    hit->gameObject().AddComponent<Slider>();
    hit->gameObject().AddComponent<Varno::Components::SliderSetting>()->SettingType = setting;
}

/// The language buttons, four a row, each named in its own language (an unnamed one shows the
/// translation code), under a "Language" caption centred at `y`.
void LanguageButtons(Transform& panel, float y, const std::vector<SystemLanguage>& languages) {
    Localise(*Label("Language", panel, Vec2(760, 60), Vec2(0, y), "Language", 40), LanguageID::Language);
    for (size_t i = 0; i < languages.size(); ++i) {
        const size_t row = i / GamePlayUI::kLanguagesPerRow, column = i % GamePlayUI::kLanguagesPerRow;
        // The last row may be short, and counting its own buttons keeps it centred. With five
        // languages and four a row, the second row has min(4, 5 - 4) = 1. The subtraction cannot
        // wrap below zero, since the row's first index never exceeds i, which is below the size.
        const size_t inRow =
            std::min(GamePlayUI::kLanguagesPerRow, languages.size() - row * GamePlayUI::kLanguagesPerRow);
        // Casting before subtracting matters, as the unsigned values would wrap for the left half.
        // A full row of four gives x = -300, -100, 100 and 300; a single button gives 0. Buttons
        // 186 wide at a step of 200 leave gaps of 14.
        const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * 200;
        // The name comes from the language's enum value, not its place in the list, so reordering
        // the configured languages leaves the object names as they were.
        const std::string name = "BtnLanguage" + std::to_string(static_cast<int>(languages[i]));
        Image* face = Box(name.c_str(), panel, Vec2(186, 80),
                          Vec2(x, y - 100 - 100 * static_cast<float>(row)), kSettingHeader);
        GameObject& o = face->gameObject();
        auto* button = o.AddComponent<Button>();
        o.AddComponent<Varno::Scripts::Components::UIButtonEffect>();
        // The code serves as the starting caption; ButtonLanguage gets the label below and can
        // replace it with the language's own name.
        std::string code = Varno::Localization::Scripts::LanguageCode::GetLanguageCode(languages[i]);
        Text* caption = Label("Caption", o.transform(), Vec2(180, 76), Vec2(0, 2), code, 30, Color::white());
        auto* language = o.AddComponent<Varno::Localization::Scripts::ButtonLanguage>();
        language->SetLanguage(languages[i]);
        language->btnLanguage = button;
        language->txtLabel = caption;
    }
}

}  // namespace

// Assembles the top bar, the two pills below it and the debug panel on one canvas that is awake
// from the start. It has to run before the play controller is made, so that the timer and body
// counter are there for the first values raised.
GameObject* GamePlayUI::BuildHud() {
    GameObject* hud = GameObject::Create("HUD");
    ScreenCanvas(*hud, kHudOrder);

    GameObject* bar = &Box("TopBar", hud->transform(), Vec2(0, 170), Vec2(0, 0), kBar)->gameObject();
    RectTransform& barRect = Rect(*bar);
    // Anchored along the parent's whole top edge, so the width follows the canvas and only the
    // height, 170, is fixed. Anchor cannot do this, because it pins both anchors to a single
    // point.
    barRect.setAnchorMin(Vec2(0, 1));
    barRect.setAnchorMax(Vec2(1, 1));
    barRect.setPivot(Vec2(0.5f, 1));
    barRect.setSizeDelta(Vec2(0, 170));
    barRect.setAnchoredPosition(Vec2(0, 0));

    IconButton<Component::ButtonReload>("ButtonReload", bar->transform(), Vec2(-450, 0), "sprites/icon_reload");
    IconButton<Component::ButtonSetting>("ButtonSetting", bar->transform(), Vec2(450, 0), "sprites/icon_settings");
    GameObject* level = Node("LevelText", bar->transform(), Vec2(420, 90), Vec2(0, 0));
    Label("Text", level->transform(), Vec2(420, 90), Vec2(0, 0), "Level", 60, Color::white());
    level->AddComponent<Varno::Components::LevelTextUI>();

    // Below the bar: the countdown on the left, the body cars on the right.
    GameObject* timer = &Box("Timer", hud->transform(), Vec2(250, 90), Vec2(-360, 0), kPill)->gameObject();
    Anchor(*timer, Vec2(0.5f, 1));
    // Replaces the offset Anchor carried over. The pivot is at the top centre, so the pill's top
    // edge lies 200 below the screen's top, 30 under the bar.
    Rect(*timer).setAnchoredPosition(Vec2(-360, -200));
    Picture("Icon", timer->transform(), Vec2(64, 64), Vec2(-82, 0), "sprites/icon_clock");
    Label("Text", timer->transform(), Vec2(160, 80), Vec2(30, 2), "00:00", 48, Color::white());
    // TimerUI is given no reference to its label here, unlike Currency, which receives txtCoin.
    // The label child is built first, so it exists by the time the component is added.
    timer->AddComponent<Component::TimerUI>();

    GameObject* body = &Box("CountBody", hud->transform(), Vec2(250, 90), Vec2(360, 0), kPill)->gameObject();
    Anchor(*body, Vec2(0.5f, 1));
    Rect(*body).setAnchoredPosition(Vec2(360, -200));
    Picture("Icon", body->transform(), Vec2(70, 56), Vec2(-82, 0), "sprites/icon_car");
    Label("Text", body->transform(), Vec2(160, 80), Vec2(30, 2), "0/0", 44, Color::white());
    auto* counter = body->AddComponent<Component::CountBodyUI>();
    // The HUD is not asleep, so the colours arrive after the component was added. The first count
    // is raised later, once the scene has made the play controller.
    counter->colorNormal = Color::white();
    counter->colorFull = Color::FromBytes(255, 96, 86);

    // The tester's level jump at the bottom, shown only when debugging is switched on.
    GameObject* debug = Node("DebugLevel", hud->transform(), Vec2(520, 100), Vec2(0, 80));
    Anchor(*debug, Vec2(0.5f, 0));
    Rect(*debug).setAnchoredPosition(Vec2(0, 80));
    GameObject* panel = &Box("Panel", debug->transform(), Vec2(520, 100), Vec2(0, 0), kPill)->gameObject();
    Image* field = Box("InputLevel", panel->transform(), Vec2(300, 76), Vec2(-90, 0), Color::white());
    auto* input = field->gameObject().AddComponent<InputField>();
    input->setCharacterLimit(6);
    Text* typed = Label("Text", field->transform(), Vec2(280, 70), Vec2(0, 2), "", 40);
    input->setTextComponent(typed);
    Button* go = CaptionButton("BtnNextStage", panel->transform(), Vec2(170, 76), Vec2(160, 0), kOrangeButton, "Go");
    // The component sits on the outer object and gets the inner panel as objDebug, so hiding the
    // panel does not switch off the component that controls it.
    auto* jump = debug->AddComponent<Varno::DebugLevel::DebugLevel>();
    jump->objDebug = panel;
    jump->inputLevel = input;
    jump->btnNextStage = go;
    return hud;
}

// Has a canvas of its own, so its order against the popups is set apart from the HUD's. The pill
// fills the gap between the other two: it spans -125 to 125, while they end at -235 and begin at
// 235. The icon's transform is returned, rather than the pill's, so coins land on the picture.
Transform* GamePlayUI::BuildCoinCounter() {
    GameObject* root = GameObject::Create("CoinCounter");
    ScreenCanvas(*root, kCoinCounterOrder);
    GameObject* pill = &Box("Coins", root->transform(), Vec2(250, 90), Vec2(0, -200), kPill)->gameObject();
    Anchor(*pill, Vec2(0.5f, 1));
    Rect(*pill).setAnchoredPosition(Vec2(0, -200));
    Image* icon = Picture("Icon", pill->transform(), Vec2(72, 72), Vec2(-82, 0), "sprites/coin");
    Text* amount = Label("Text", pill->transform(), Vec2(160, 80), Vec2(30, 2), "0", 48, Color::FromBytes(255, 214, 80));
    auto* currency = pill->AddComponent<Varno::Components::Currency>();
    currency->txtCoin = amount;
    return &icon->transform();
}

Popup::PopupWin* GamePlayUI::BuildPopupWin(Transform& parent, Transform* coinTarget) {
    Popup::PopupWin* win = nullptr;
    Frame f = PopupFrame("PopupWin", parent, Vec2(860, 1060), kWinHeader, "Level Complete!", win);
    Localise(*f.title, LanguageID::LevelComplete);
    Transform& panel = *f.panel;

    GameObject* burst = Node("Burst", panel, Vec2(10, 10), Vec2(0, 380));
    auto* particle = burst->AddComponent<ParticleSystem>();
    particle->playOnAwake = false;
    particle->setLoop(false);
    particle->setDuration(1.5f);
    particle->startColor = Color::FromBytes(255, 214, 80);
    particle->maxParticles = 40;
    // Speed, size and gravity are in canvas units here, hence the large numbers; the WinFx
    // particles in the world use a speed of 8 and a size of 0.6.
    particle->startSpeed = 700;
    particle->startSize = 40;
    particle->startLifetime = 1.2f;
    particle->gravity = 900;
    win->particle = particle;

    // Progress toward the next feature: its icon, a bar and "n/m".
    GameObject* unlock = Node("Unlock", panel, Vec2(760, 260), Vec2(0, 200));
    Localise(*Label("Caption", unlock->transform(), Vec2(700, 56), Vec2(0, 100), "Next feature", 40),
             LanguageID::NextFeature);
    win->imgIcon = Picture("Icon", unlock->transform(), Vec2(150, 150), Vec2(-270, -30), "");
    Image* frame = Box("Bar", unlock->transform(), Vec2(460, 56), Vec2(80, -30), kPanelEdge);
    Image* fill = Box("Fill", frame->transform(), Vec2(448, 44), Vec2(0, 0), Color::FromBytes(255, 190, 60));
    // A filled image is revealed by a fraction instead of being resized: an amount of 0.5 shows
    // 224 of its 448 units. It starts at 0 until PopupWin sets the progress, and lies 6 inside the
    // frame on each side.
    fill->setType(Image::Type::Filled);
    fill->setFillMethod(Image::FillMethod::Horizontal);
    fill->setFillAmount(0);
    fill->setRaycastTarget(false);
    win->imgFill = fill;
    win->txtFill = Label("TxtFill", frame->transform(), Vec2(448, 50), Vec2(0, 2), "0/0", 36, Color::white());
    win->objUnlock = unlock;

    // The reward: the coin pops, then its coins fly to the counter.
    Image* coin = Picture("Coin", panel, Vec2(150, 150), Vec2(-60, -120), "sprites/coin");
    // A child of the coin, so it moves and scales along when the coin pops. The amount is fixed
    // text, so it must be changed here if the reward changes.
    Label("Reward", coin->transform(), Vec2(160, 80), Vec2(150, 0), "+10", 60, Color::FromBytes(230, 160, 30));
    win->coin = &coin->transform();
    // Only a target position from another canvas; the win popup does not contain the counter.
    win->currency = coinTarget;

    win->btnNextLevel = CaptionButton("BtnNextLevel", panel, Vec2(440, 140), Vec2(0, -380), kGreenButton,
                                      "Continue", LanguageID::Continue);
    return win;
}

Popup::PopupLose* GamePlayUI::BuildPopupLose(Transform& parent) {
    Popup::PopupLose* lose = nullptr;
    Frame f = PopupFrame("PopupLose", parent, Vec2(820, 900), kLoseHeader, Popup::PopupLose::TimeUp, lose);
    // The title gets no language key, because the popup holds the label itself: a play can be lost
    // by time or by full train cars, and the text passed above is just the starting one.
    lose->txtTile = f.title;
    // On the root, the group covers the dimmer and the panel together; the settings popup puts its
    // group on the dimmer alone.
    lose->canvasGroup = f.root->AddComponent<CanvasGroup>();
    Picture("Icon", *f.panel, Vec2(260, 260), Vec2(0, 90), "sprites/icon_lose");
    Localise(*Label("Hint", *f.panel, Vec2(700, 60), Vec2(0, -110), "Try again!", 44), LanguageID::TryAgain);
    lose->btnReplay = CaptionButton("BtnReplay", *f.panel, Vec2(440, 140), Vec2(0, -300), kOrangeButton,
                                    "Retry", LanguageID::Retry);
    return lose;
}

Popup::PopupUnlockFeature* GamePlayUI::BuildPopupUnlockFeature(Transform& parent) {
    Popup::PopupUnlockFeature* unlock = nullptr;
    Frame f = PopupFrame("PopupUnlockFeature", parent, Vec2(820, 1000), kUnlockHeader, "New Feature!", unlock);
    Localise(*f.title, LanguageID::NewFeature);
    unlock->canvasGroup = f.root->AddComponent<CanvasGroup>();
    unlock->imgTile = Picture("Tile", *f.panel, Vec2(340, 340), Vec2(0, 110), "");
    // Built after the tile so that it lies over it: the tile reaches x 170 and y 280, and the
    // icon, centred at (200, 240), overlaps that upper right corner.
    unlock->imgIconUnlock = Picture("Icon", *f.panel, Vec2(130, 130), Vec2(200, 240), "");
    unlock->txtNameUnlock = Label("Name", *f.panel, Vec2(740, 80), Vec2(0, -140), "", 56);
    unlock->btnClose = CaptionButton("BtnClose", *f.panel, Vec2(400, 130), Vec2(0, -340), kGreenButton,
                                     "Continue", LanguageID::Continue);
    return unlock;
}

Popup::PopupSetting* GamePlayUI::BuildPopupSetting(Transform& parent) {
    Popup::PopupSetting* setting = nullptr;
    // Below the header: four rows of 150, then the languages (a caption, then rows of 100).
    const auto& languages = Varno::DataScripts::GameConfig::Instance().SystemLanguages;
    // Rounds up, so a partly filled row gets its full height: five languages at four a row give (5
    // + 3) / 4 = 2 rows.
    const size_t languageRows = (languages.size() + kLanguagesPerRow - 1) / kLanguagesPerRow;
    // Adds the header, a gap, the four rows, the language block and a bottom gap. Without
    // languages this is 830; with five it is 830 + 100 + 200 = 1130. A new settings row needs
    // another 150 here as well as its own offset below.
    const float height =
        150 + 40 + 4 * 150 + (languages.empty() ? 0.0f : 100 + 100 * static_cast<float>(languageRows)) + 40;
    // The panel's y runs from its centre, so at a height of 1130 this is 565 - 190 = 375. The rows
    // then sit at 305, 155, 5 and -145, the language caption at -255 and its buttons at -355 and
    // -455, above the panel's bottom at -565.
    const float top = height / 2 - 150 - 40;  // below the header
    Frame f = PopupFrame("PopupSetting", parent, Vec2(860, height), kSettingHeader, "Settings", setting);
    Localise(*f.title, LanguageID::Setting);
    // Child 0 is the dimmer PopupFrame creates first. Anything inserted before it would receive
    // the group instead, and the cover would no longer be the dimmer.
    setting->cover = f.root->transform().GetChild(0)->gameObject().AddComponent<CanvasGroup>();
    Transform& panel = *f.panel;
    SettingRow(panel, top - 70, "Music", "sprites/icon_music", Setting::MUSIC, true, LanguageID::Music);
    SettingRow(panel, top - 220, "Sound", "sprites/icon_sound", Setting::SOUND, true, LanguageID::Sound);
    SettingRow(panel, top - 370, "Vibration", "sprites/icon_vibration", Setting::VIBRATION, false,
               LanguageID::Vibration);
    SettingRow(panel, top - 520, "Count Block", "sprites/icon_count", Setting::COUNTBLOCK, false,
               LanguageID::CountBlock);
    if (!languages.empty()) LanguageButtons(panel, top - 630, languages);
    // Placed from the height, so the button stays in the header's right corner however many
    // language rows there are.
    Button* close =
        CaptionButton("BtnClose", panel, Vec2(100, 100), Vec2(370, height / 2 - 60), kLoseHeader, "X");
    setting->btnClose = close;
    return setting;
}

Varno::Controller::PopupController* GamePlayUI::BuildPopups(Transform* coinTarget) {
    // Built inactive: the controller finds its popups when it wakes.
    GameObject* root = GameObject::Create("PopupController");
    // Switching the root off before anything is added keeps the popups and the controller from
    // waking while their references are still empty.
    root->SetActive(false);
    ScreenCanvas(*root, kPopupOrder);
    Transform& t = root->transform();
    Popup::PopupWin* win = BuildPopupWin(t, coinTarget);
    Popup::PopupLose* lose = BuildPopupLose(t);
    Popup::PopupUnlockFeature* unlock = BuildPopupUnlockFeature(t);
    Popup::PopupSetting* setting = BuildPopupSetting(t);
    // Added after the four popups exist, and still asleep, so the settings below take effect
    // before its first wake-up.
    auto* controller = root->AddComponent<Varno::Controller::PopupController>();
    // It holds this scene's popups: the next load must make its own.
    controller->setDontDestroyOnLoad(false);
    controller->PopupWin = win;
    controller->PopupLose = lose;
    controller->PopupUnlockFeature = unlock;
    controller->PopupSetting = setting;
    // Must be the last step. The popups stay hidden, since PopupFrame switched off each one's own
    // root and waking the parent does not change that.
    root->SetActive(true);
    return controller;
}

Varno::CoinFX::Scripts::CoinEffectController* GamePlayUI::BuildCoinEffect() {
    // One for the whole run, canvas and icons with it: coins still flying when the scene changes land.
    if (auto* running = Varno::CoinFX::Scripts::CoinEffectController::Instance()) return running;
    GameObject* root = GameObject::Create("CoinFx");
    // Asleep for the same reason as the popups' root: the group, sprite, radius, eases and icon
    // prefab are all set before the controller wakes.
    root->SetActive(false);
    ScreenCanvas(*root, kCoinFxOrder);
    GameObject* group = GameObject::Create("GroupCoinEffect", &root->transform());
    Fill(*group);
    auto* coins = root->AddComponent<Varno::CoinFX::Scripts::CoinEffectController>();
    coins->groupCoinEffect = &group->transform();
    // The coin picture at the size of the counter's icon: the flying coins take their sprite's size.
    coins->spriteEffects[TypeEffect::Coin] = Sprite::Create("sprites/coin", Vec2(80, 80));
    // The icons fly on the overlay canvas, where a world unit is a pixel.
    coins->sphereRadius = 160;
    coins->easeSpawn = Ease::OutQuad;
    coins->easeMove = Ease::InQuad;
    // The function describes how one icon is made. It captures nothing, which matters because the
    // controller outlives this scene and must not hold on to objects that go away with it.
    coins->coinEffect = Prefab("CoinIcon", [](GameObject& icon) {
        Rect(icon).SetSize(96, 96);
        auto* e = icon.AddComponent<Varno::CoinFX::Scripts::CoinEffect>();
        // Created before the picture so that it lies behind, showing 12 units around it on each
        // side. Neither image takes presses, so coins in flight do not block the buttons they pass
        // over.
        Image* bg = Box("Bg", icon.transform(), Vec2(120, 120), Vec2(0, 0), Color::white());
        bg->setRaycastTarget(false);
        Image* img = Box("Icon", icon.transform(), Vec2(96, 96), Vec2(0, 0), Color::white());
        img->setRaycastTarget(false);
        e->bgIcon = bg;
        e->imgIcon = img;
    });
    root->SetActive(true);
    return coins;
}

}  // namespace Game::Scripts::Controller
