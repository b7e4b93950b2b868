/*
 * Drives the text, choice and list controls as a user would: keys, typing, taps and drags go in
 * through the stage, and the tests read back text, focus and the order of events. `LineEditor` is
 * tested alone, without a stage. The fixtures use a canvas 405 wide and 720 high on which y counts
 * upwards, so the expected points follow from where each control is placed.
 */
#include <gmock/gmock.h>

#include "engine/ui/controls/DropDown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "support/Stage.h"

namespace engine {
namespace {

using namespace support;
using testing::ElementsAre;
using Step = LineEditor::Step;

TEST(LineEditor, MovesAndErasesByGrapheme) {
    // One grapheme here takes 1, 3, 6, 8 or 11 bytes, and a step must not stop inside it.
    for (const std::string grapheme : {"a", "e\u0301", "\u0E19\u0E49", "🇸🇬", "👩\u200D👧"}) {
        LineEditor editor;
        editor.SetText(grapheme + grapheme + "z");
        editor.Move(Step::Left);
        editor.Erase(Step::Left);
        EXPECT_EQ(editor.Text(), grapheme + "z");
        editor.Move(Step::Home);
        // At the start there is nothing to the left, so this changes nothing; the next call takes
        // the remaining copy.
        editor.Erase(Step::Left);
        editor.Erase(Step::Right);
        EXPECT_EQ(editor.Text(), "z");
    }
}

TEST(LineEditor, TakesOnlyWhatItsTypeAndLimitAllow) {
    using enum ContentType;
    // A limit of 0 means none. The limit counts graphemes: with 2, the accent joins the `e` of
    // "ae" and fits, while `x` is refused. A minus is taken only as the first character, so
    // "-1a-2.5" gives "-125". Control characters, line separators and broken UTF-8 are dropped.
    const struct {
        ContentType type;
        std::size_t limit;
        std::string before, input, after;
    } cases[] = {
        {Standard, 0, "", "a\r\n\tb\xFF\xC3 \u2028é\xE2\x82", "ab é"},
        {Email, 0, "", " me@x.org ", "me@x.org"},
        {Integer, 0, "", "-1a-2.5", "-125"},
        {Integer, 0, "1", "-2", "12"},
        {Standard, 3, "a", "日本語", "a日本"},
        {Standard, 2, "ae", "\u0301x", "ae\u0301"},
        {Standard, 2, "long", "x", "long"},
    };
    for (const auto& [type, limit, before, input, after] : cases) {
        LineEditor editor;
        editor.contentType = type;
        editor.characterLimit = limit;
        // The limit is already set, yet "long" keeps its four characters under a limit of 2: only
        // inserted input is held to it.
        editor.SetText(before);
        editor.Insert(input);
        EXPECT_EQ(editor.Text(), after);
    }
}

/// Its text lies from x = 10 to 190.
InputField& AddField(Object& parent, float y) {
    const auto build = [y](Object& object) {
        object.Transform().Place(anchor::BOTTOM_LEFT, {200, 40}, {0, y - 20});
        InputField& field = object.Add<InputField>();
        field.textLabel = object.AddChild("Text").Add<Label>();
        field.textLabel->Transform().Stretch(Insets::Symmetric(10, 0));
        field.placeholder = object.AddChild("Placeholder").Add<Label>();
    };
    return parent.AddChild("Field", build).Get<InputField>();
}

struct InputFieldTest : testing::Test {
    // Declared before the stage, so it is destroyed after it and outlives the listeners that write
    // to it.
    std::vector<std::string> heard;
    Stage stage{{.size = {405, 720}}};
    InputField& field = AddField(stage.Canvas(), 600);
    Label& label = *field.textLabel;

    InputFieldTest() {
        field.onValueChanged.Add(field, [this](const std::string& text) { heard.push_back(text); });
        field.onEndEdit.Add(field, [this](const std::string&) { heard.push_back("end"); });
        field.onSubmit.Add(field, [this](const std::string&) { heard.push_back("submit"); });
        field.Activate();
    }

    // `position` is a byte offset into what the label shows at the moment of the call; 10 is where
    // the text begins.
    Vec2 PointAt(std::size_t position) const { return {10 + label.CaretAt(position).x, 600}; }
};

TEST_F(InputFieldTest, ReportsChangesThenTheEndThenTheSubmission) {
    stage.Type("ab");
    EXPECT_FALSE(field.placeholder->IsEnabled());
    EXPECT_EQ(stage.device.window.TextInput(), platform::TextInputKind::Plain);
    // `true` extends the selection, so the cut takes the `b`, and pasting it at the start gives
    // "ba".
    stage.PressKey(Key::Left, true);
    stage.PressKey(Key::Cut);
    stage.PressKey(Key::Home);
    stage.PressKey(Key::Paste);
    stage.PressKey(Key::Enter);
    EXPECT_THAT(heard, ElementsAre("ab", "a", "ba", "end", "submit"));
    EXPECT_FALSE(stage.device.window.TextInput());
}

TEST_F(InputFieldTest, SelectsByDragAndByDoubleClick) {
    stage.Type("one two three");
    stage.Drag(PointAt(3), PointAt(0), 0.1s);
    stage.Type("1");
    // The text is now "1 two three", so position 3 lies inside "two", and two taps there select
    // that word.
    stage.Tap(PointAt(3));
    stage.Tap(PointAt(3));
    stage.Type("2");
    EXPECT_EQ(field.Text(), "1 2 three");
}

TEST_F(InputFieldTest, APasswordShowsBulletsAndCannotBeCopied) {
    field.SetContentType(ContentType::Password);
    stage.Type("e\u0301ab");
    EXPECT_EQ(label.Text(), "•••");
    stage.PressKey(Key::SelectAll);
    stage.PressKey(Key::Cut);
    EXPECT_EQ(stage.device.window.ClipboardText(), "");
    // The label shows bullets of 3 bytes each, so 6 is behind the second one; the `X` must land
    // behind the `a`, the second grapheme of the real text.
    stage.Tap(PointAt(6));
    stage.Type("X");
    field.SetContentType(ContentType::Standard);
    EXPECT_EQ(label.Text(), "e\u0301aXb");
}

TEST_F(InputFieldTest, ACompositionIsShownButIsNoTextUntilItIsCommitted) {
    stage.device.events.Post(platform::CompositionEvent{"にほ"});
    stage.Step();
    EXPECT_EQ(label.Text(), "にほ");
    stage.Type("日本");
    stage.device.events.Post(platform::CompositionEvent{"ご"});
    // A tap outside the field commits the open composition before the end is reported.
    stage.Tap(Vec2{300, 100});
    EXPECT_THAT(heard, ElementsAre("日本", "日本ご", "end"));
}

TEST_F(InputFieldTest, ALongTextScrollsToKeepTheCaretInView) {
    stage.Type(std::string(60, 'w') + "   ");
    EXPECT_NEAR(PointAt(63).x, 188.5, 0.1);
    EXPECT_FALSE(label.IsCutOff());
    stage.PressKey(Key::Home);
    EXPECT_NEAR(PointAt(0).x, 10, 0.1);
}

TEST_F(InputFieldTest, LeavesOnBackWithoutPassingItOnAndWhenDisabled) {
    stage.PressKey(Key::Back);
    EXPECT_FALSE(Input().WasKeyPressed(Key::Back));
    field.Activate();
    field.interactable = false;
    // The loss of `interactable` is given a frame to take effect; deactivating the object below
    // reports the end with no frame in between.
    stage.Step();
    EXPECT_FALSE(field.IsFocused());
    field.interactable = true;
    field.Activate();
    field.Owner().SetActive(false);
    EXPECT_THAT(heard, ElementsAre("end", "end", "end"));
}

TEST_F(InputFieldTest, TabSkipsUnusableFieldsAndScrollsToTheNext) {
    AddField(stage.Canvas(), 500).interactable = false;
    ScrollView& view = stage.Add<ScrollView>();
    view.content = view.Owner().AddChild("Content").Transform();
    view.content->DockTop(3000);
    InputField& far = AddField(view.content->Owner(), 500);
    stage.PressKey(Key::Tab);
    EXPECT_TRUE(far.IsFocused());
    EXPECT_NEAR(far.Transform().WorldRect().y, 24, 0.1);
    stage.PressKey(Key::Tab, true);
    EXPECT_TRUE(field.IsFocused());
}

TEST(Toggle, AGroupKeepsOneOn) {
    Stage stage;
    ToggleGroup& group = stage.Add<ToggleGroup>();
    std::vector<std::string> heard;
    for (const std::string name : {"A", "B"}) {
        Object& object = group.Owner().AddChild(name);
        object.Transform().Place(name == "A" ? anchor::LEFT : anchor::RIGHT, {50, 50});
        Toggle& toggle = object.Add<Toggle>();
        toggle.checkmark = object.AddChild("Mark");
        toggle.onValueChanged.Add(group, [&, name](bool on) { heard.push_back(name + (on ? "+" : "-")); });
    }
    // The second tap on B changes nothing, as the group does not let its last toggle go off.
    for (int index : {0, 1, 1}) stage.Tap(group.Owner().Child(index));
    EXPECT_FALSE(group.Toggles()[0]->checkmark->IsActive());
    // Still switches B off, but neither change is reported.
    group.Toggles()[0]->SetOnWithoutNotify(true);
    EXPECT_FALSE(group.Toggles()[1]->IsOn());
    EXPECT_THAT(heard, ElementsAre("A+", "A-", "B+"));
}

/// 250 options, of which five show at a time.
struct DropDownTest : testing::Test {
    Stage stage{{.size = {405, 720}}};
    DropDown& dropDown = stage.Add<DropDown>();

    DropDownTest() {
        dropDown.Transform().Place(anchor::TOP, {200, 40});
        dropDown.caption = dropDown.Owner().Add<Label>();
        dropDown.list = {
            .row = [](Object& row, const std::string& text, bool) { row.Add<Label>().SetText(text); },
            .rowHeight = 40,
            .maxHeight = 200};
        std::vector<std::string> texts;
        for (int i = 0; i < 250; ++i) texts.push_back(std::to_string(i));
        dropDown.SetOptions(texts);
        dropDown.SetValue(100);
    }
};

TEST_F(DropDownTest, OpensAroundTheChosenRowOnTheSideThatHasRoom) {
    stage.Tap(dropDown.Owner());
    // Only the rows in view may be drawn; all 250 would go far beyond this.
    EXPECT_LT(stage.Engine().Draw().size(), 10u);
    // The list hangs from y = 680 and shows 98 to 102 around the chosen 100, so 660 is in its
    // first row.
    stage.Tap(Vec2{200, 660});
    EXPECT_EQ(dropDown.caption->Text(), "98");

    dropDown.Transform().Place(anchor::BOTTOM, {200, 40});
    stage.Tap(dropDown.Owner());
    // Now the list opens upwards from y = 40 with 98 in the middle; its lowest row, from 40 to 80,
    // is 100.
    stage.Tap(Vec2{200, 60});
    EXPECT_EQ(dropDown.Value(), 100);
    EXPECT_FALSE(dropDown.IsOpen());
}

TEST_F(DropDownTest, ClosesWithoutAChoice) {
    const Action ways[] = {[&] {
                               stage.Tap(Vec2{20, 20});
                           },
                           [&] { stage.PressKey(Key::Back); }, [&] { dropDown.Owner().SetActive(false); }};
    // Deactivation has to come last, because nothing switches the drop-down on again.
    for (const Action& close : ways) {
        stage.Tap(dropDown.Owner());
        ASSERT_TRUE(dropDown.IsOpen());
        close();
        EXPECT_FALSE(dropDown.IsOpen());
        EXPECT_FALSE(Input().WasKeyPressed(Key::Back));
        EXPECT_EQ(dropDown.Value(), 100);
    }
}

}  // namespace
}  // namespace engine
