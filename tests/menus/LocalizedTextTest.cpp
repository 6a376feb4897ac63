// The label components: when they translate, from which key, and what they do without a manager.
#include <gtest/gtest.h>

#include "data/GameConstants.h"
#include "menus/LanguageAssets.h"
#include "menus/LocalizationManager.h"
#include "menus/LocalizedText.h"
#include "menus/LocalizedTextAssets.h"
#include "menus/LocalizedTextRecommend.h"
#include "menus/LocalizedTextRecommended.h"
#include "platform/EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Services.h"
#include "platform/Text.h"

namespace zestoria::test {
namespace {

// What a lookup answers when the loaded table lacks the key, and also before any load. A label
// that starts with an unknown key shows this line in place of its authored text.
const char* kMissing = "Localized text not found";

// The registered manager and the selected language are statics that outlive a test, so both are
// reset on the way in and on the way out. Otherwise a label could find a manager that belongs to
// an earlier test's engine.
class LocalizedTextTest : public EngineTest {
 protected:
  LocalizedTextTest() {
    Services::useRecorders();
    LocalizationManager::instance = {};
    GameConstants::selectedLanguage = 0;
    // Only three keys exist here. Texts such as "No such text" and "Heading" are absent on
    // purpose, so looking one of them up gives the missing-text line.
    assets.write("localizedText_korean.json",
                 R"({"items": [{"key": "Play", "value": "플레이"}, {"key": "Out of Time!", "value": "시간 초과!"},
                               {"key": "Buy", "value": "구매"}]})");
  }
  ~LocalizedTextTest() override {
    LocalizationManager::instance = {};
    GameConstants::selectedLanguage = 0;
  }

  // Loads straight after adding the component, with no step between, so the table and language
  // index 2 are already in place when labels made afterwards start.
  LocalizationManager& loadKorean() {
    auto* manager = engine.createObject("LocalizationManager")->addComponent<LocalizationManager>();
    manager->LoadLocalizedText("localizedText_korean.json");
    return *manager;
  }
  // Marker picks the label component under test. The Text is returned because the tests read the
  // result there and reach the marker through getComponent.
  template <typename Marker = LocalizedText>
  Text* label(const std::string& text, GameObject* parent = nullptr) {
    GameObject* o = engine.createObject("Label " + text, parent);
    Text* t = o->addComponent<Text>(text);
    o->addComponent<Marker>();
    return t;
  }

  LanguageAssets assets;
};

TEST_F(LocalizedTextTest, ALabelTranslatesItsAuthoredTextAtStartOnceALanguageIsLoaded) {
  loadKorean();
  Text* known = label("Play");
  Text* unknown = label("No such text");
  GameObject* button = engine.createObject("BuyButton");
  Text* tappable = button->addComponent<Text>("Buy");
  // Set to true first, so that the false found after the step proves the label's start cleared it.
  tappable->setTapTarget(true);
  button->addComponent<LocalizedText>();
  EXPECT_EQ(known->text(), "Play");  // not before it starts
  step();
  EXPECT_EQ(known->text(), "플레이");
  EXPECT_EQ(unknown->text(), kMissing);
  EXPECT_TRUE(known->bestFit());
  EXPECT_FALSE(tappable->tapTarget());  // taps go through to the button under it
}

TEST_F(LocalizedTextTest, BeforeAnyLoadALabelKeepsItsTextAtStart) {
  // A manager exists but has no table. Its lookup already answers the missing-text line, so a
  // label that simply displayed the answer would lose "Play".
  auto* manager = engine.createObject("LocalizationManager")->addComponent<LocalizationManager>();
  Text* t = label("Play");
  step();
  EXPECT_EQ(t->text(), "Play");
  EXPECT_EQ(manager->GetLocalizedValue("Play"), kMissing);
}

TEST_F(LocalizedTextTest, AReEnabledLabelShowsItsAuthoredTextsTranslationAfterCodeWroteAnother) {
  loadKorean();
  Text* t = label("Play");
  step();
  t->setText("Buy");
  // The key is the text shown now, "Buy", while Defaltkey stays "Play". Re-enabling goes back to
  // Defaltkey, and does so at once, without a step.
  t->getComponent<LocalizedText>()->updateText();
  EXPECT_EQ(t->text(), "구매");
  EXPECT_EQ(t->getComponent<LocalizedText>()->Defaltkey, "Play");
  t->gameObject()->setActive(false);
  t->gameObject()->setActive(true);
  EXPECT_EQ(t->text(), "플레이");
}

TEST_F(LocalizedTextTest, CodeThatTranslatesADialogBeforeItFirstOpensIsNotTranslatedTwice) {
  loadKorean();
  GameObject* dialog = engine.createObject("Dialog");
  Text* heading = label("Heading", dialog);
  // Hidden before the first step, which postpones the label's start until the dialog opens.
  dialog->setActive(false);
  step();
  heading->setText("Out of Time!");
  // The label now shows a translation, which is itself no key in the table. If the later start
  // looked that text up again, the heading would turn into the missing-text line.
  heading->getComponent<LocalizedText>()->updateText();
  dialog->setActive(true);
  step();  // the label starts now
  EXPECT_EQ(heading->text(), "시간 초과!");
  heading->getComponent<LocalizedText>()->updateText();  // asked again with nothing new written
  EXPECT_EQ(heading->text(), "시간 초과!");
}

TEST_F(LocalizedTextTest, AssetLabelsKeepWhatCodeWroteUntilAsked) {
  loadKorean();
  Text* t = label<LocalizedTextAssets>("Play");
  step();
  EXPECT_EQ(t->text(), "Play");
  t->setText("Buy");
  t->gameObject()->setActive(false);
  t->gameObject()->setActive(true);
  // Gives a translation deferred to a later frame the chance to happen, so the untouched "Buy"
  // covers both re-enabling and the frame after it.
  step();
  EXPECT_EQ(t->text(), "Buy");
  t->getComponent<LocalizedTextAssets>()->updateText();
  EXPECT_EQ(t->text(), "구매");
  t->setText("Out of Time!");
  t->getComponent<LocalizedTextAssets>()->showText();
  EXPECT_EQ(t->text(), "시간 초과!");
}

TEST_F(LocalizedTextTest, WithNoManagerALabelKeepsItsTextAndSaysSoOnce) {
  Text* t = label("Play");
  step();
  // Opened after the label has started, so the single message counted below comes from the
  // updateText call and the re-enabling together.
  LogCapture log;
  t->setText("Buy");
  t->getComponent<LocalizedText>()->updateText();
  t->gameObject()->setActive(false);
  t->gameObject()->setActive(true);
  EXPECT_EQ(t->text(), "Buy");
  EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                          [](const std::string& l) { return l.find("no language manager") != std::string::npos; }),
            1);
}

TEST_F(LocalizedTextTest, TheRecommendedBadgeTranslatesAtStartInSizeTenAndItsPictureFollowsTheLanguage) {
  loadKorean();
  Text* badge = label<LocalizedTextRecommended>("Play");
  GameObject* picture = engine.createObject("RecommendedPicture");
  Image* image = picture->addComponent<Image>();
  // The list is indexed by the selected language: Korean is 2, so the third entry, "rec_ko", is
  // expected.
  picture->addComponent<LocalizedTextRecommend>()->recommended = {"rec_en", "rec_ja", "rec_ko", "rec_id",
                                                                  "rec_th", "rec_tr", "rec_ru"};
  step();
  EXPECT_EQ(badge->text(), "플레이");
  EXPECT_EQ(badge->fontSize(), 10);
  EXPECT_EQ(image->sprite(), "rec_ko");
}

TEST_F(LocalizedTextTest, APictureListTooShortForTheLanguageKeepsThePicture) {
  loadKorean();
  GameObject* picture = engine.createObject("RecommendedPicture");
  Image* image = picture->addComponent<Image>();
  image->setSprite("authored");
  // One entry makes 0 the only valid index, while Korean asks for 2. The picture must stay as
  // authored, with the language number logged.
  picture->addComponent<LocalizedTextRecommend>()->recommended = {"rec_en"};
  LogCapture log;
  step();
  EXPECT_EQ(image->sprite(), "authored");
  EXPECT_TRUE(log.contains("no picture for language 2"));
}

}  // namespace
}  // namespace zestoria::test
