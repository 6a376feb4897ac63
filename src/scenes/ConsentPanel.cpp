/*
 * Builds the consent dialog as a small object tree: a backdrop that carries the Consent component,
 * a panel inside it, and in the panel a heading, the policy text and three buttons. Two helpers
 * make the labels and buttons, and buildConsentPanel stores what they return in the component's
 * fields. The component has to exist before the buttons, because their listeners refer to it.
 */
#include "scenes/ConsentPanel.h"

#include "menus/LocalizedText.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Services.h"
#include "platform/SpriteRegistry.h"
#include "platform/Text.h"
#include "services/Consent.h"

namespace zestoria {
namespace {

constexpr Vec2 kCanvas{1920, 1080};
constexpr Vec2 kPanelSize = ConsentLayout::kPanelSize;
constexpr Vec2 kButtonSize = ConsentLayout::kButtonSize;
constexpr float kButtonSpacing = ConsentLayout::kButtonSpacing;
constexpr Color kTextColor{0.23f, 0.16f, 0.12f, 1.0f};  // the dialogs' dark brown

// The panel's own shapes, unless the content defines them.
struct PanelSprite {
  const char* name;
  SpriteKind kind;
  Color color;
  Vec2 size;
};
const PanelSprite kSprites[] = {
    {"consentBackdrop", SpriteKind::Rect, {0, 0, 0, 0.6f}, kCanvas},
    {"consentPanel", SpriteKind::RoundRect, {1.0f, 0.957f, 0.878f, 1}, kPanelSize},
    {"consentAccept", SpriteKind::RoundRect, {0.36f, 0.72f, 0.36f, 1}, kButtonSize},
    {"consentDecline", SpriteKind::RoundRect, {0.62f, 0.62f, 0.62f, 1}, kButtonSize},
    {"consentPrivacy", SpriteKind::RoundRect, {0.26f, 0.55f, 0.79f, 1}, kButtonSize},
};

GameObject* label(GameObject* parent, const char* name, Vec3 position, Vec2 size, const std::string& text, int fontSize) {
  GameObject* object = GameObject::create(name, parent);
  object->transform().setLocalPosition(position);
  object->transform().setSize(size);
  Text* t = object->addComponent<Text>(text, fontSize);
  t->setColor(kTextColor);
  t->setAlignment(TextAlign::MiddleCenter);
  return object;
}

// Makes one inactive button whose tap calls a member function of the Consent component. The
// caption doubles as the language key given to LocalizedText.
GameObject* button(GameObject* parent, const char* name, const char* sprite, float x, const char* caption,
                   Consent* consent, void (Consent::*operation)()) {
  GameObject* object = GameObject::create(name, parent);
  object->transform().setLocalPosition({x, ConsentLayout::kButtonsY, 0});
  object->transform().setSize(kButtonSize);
  object->addComponent<Image>(sprite);
  Text* text = object->addComponent<Text>(caption, ConsentLayout::kCaptionSize);
  text->setColor(Color::white());
  text->setAlignment(TextAlign::MiddleCenter);
  text->setBestFit(true, 24);
  object->addComponent<LocalizedText>(caption);
  // The listener holds a Ref and tests it at each tap, so a tap after the screen is destroyed does
  // nothing.
  object->addComponent<Button>()->addListener([screen = Ref<Consent>(consent), operation] {
    if (screen.alive()) (screen.get()->*operation)();
  });
  object->setActive(false);  // the screen's start shows them
  return object;
}

}  // namespace

Consent* buildConsentPanel(GameObject* parent, GameObject* mapController, GameObject* loading) {
  // A sprite that is already registered is kept, so the content can replace these shapes, and
  // building the panel again does not define them twice.
  for (const PanelSprite& s : kSprites)
    if (!SpriteRegistry::contains(s.name)) SpriteRegistry::define(s.name, SpriteInfo{s.kind, "", s.color, s.size});

  GameObject* root = GameObject::create("ConsentDialogue", parent);
  root->transform().setSize(kCanvas);
  root->addComponent<Image>("consentBackdrop");
  auto* consent = root->addComponent<Consent>();

  GameObject* panel = GameObject::create("ConsentPanel", root);
  panel->transform().setSize(kPanelSize);
  // The panel takes no taps itself; the backdrop behind it covers the canvas.
  panel->addComponent<Image>("consentPanel")->setTapTarget(false);

  // The heading starts empty and, unlike the policy text, gets no LocalizedText.
  consent->Heading = label(panel, "ConsentHeading", {0, 300, 0}, {1000, 90}, "", 64)->getComponent<Text>();
  // The policy as the player reads it before answering; the text is also its language key.
  Text* policy = label(panel, "ConsentText", ConsentLayout::kTextPosition, ConsentLayout::kTextSize, consent->PolicyText, 36)->getComponent<Text>();
  policy->setBestFit(true, 20);
  policy->gameObject()->addComponent<LocalizedText>(consent->PolicyText);
  consent->mText = policy;

  // The three buttons stand at x = -400, 0 and 400. At 360 wide they leave gaps of 40, and the row
  // runs from -580 to 580, inside the panel's edges at -600 and 600.
  consent->AcceptButton = button(panel, "AcceptButton", "consentAccept", -kButtonSpacing, "Accept", consent, &Consent::ConsentAccepted);
  consent->DeclineButton = button(panel, "DeclineButton", "consentDecline", 0, "Decline", consent, &Consent::ConsentDeclined);
  consent->PrivacyPolicyButton =
      button(panel, "PrivacyPolicyButton", "consentPrivacy", kButtonSpacing, "Privacy Policy", consent, &Consent::PrivacyPolicy);

  consent->privacyLink = Services::application().setting("privacyUrl");
  consent->privacyTextLink = Services::application().setting("privacyTextUrl");
  // These two are stored as given; the builder does not use them itself.
  consent->lvlMgr = mapController;
  consent->loading = loading;
  return consent;
}

}  // namespace zestoria
