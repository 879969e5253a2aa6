/*
 * Tests ComboCore, which adds items to the EditCore field logic, and the free functions of
 * comborules. Those functions split item text, build columns and rows, pick the selected row and
 * place the drop-down on the screen. make builds a fresh combo over a fake font of 7 pixels per
 * character, with empty hooks, the given items and the read-only flag. The cases cover completion,
 * read-only restriction, number formatting, tagged items, the button state, Check messages, Clear,
 * the mouse wheel, and drop-down geometry on one or two screens.
 */
#include "controls/edit/logic/combocore.h"
#include "controls/edit/logic/comborules.h"

#include "base/textcollector.h"

#include "support/fakes.h"

#include <gtest/gtest.h>

#include <memory>

using namespace frigano;

namespace {

class ComboCoreTest : public test::FoundationTest
{
protected:
    // Replaces any earlier combo, so a reference from a previous make call is dangling afterwards;
    // each loop pass therefore calls make again.
    ComboCore &make(const QStringList &items, bool readOnly = false)
    {
        EditCore::Measures measures;
        measures.textWidth = [](const QString &s) { return int(s.length()) * 7; };
        measures.textHeight = [](const QString &) { return 13; };
        // No hooks are wired: these tests look only at the combo's state.
        combo = std::make_unique<ComboCore>(measures, EditCore::Hooks());
        combo->SetItems(items);
        combo->SetReadOnly(readOnly);
        return *combo;
    }

    std::unique_ptr<ComboCore> combo;
};

// Berlin and Bern share the prefix "Ber", so completion has to choose between them.
const QStringList kCities = {QStringLiteral("Berlin"),
                             QStringLiteral("Bern"),
                             QStringLiteral("Bonn")};
// Tagged items: an integer tag before '|' and the shown text after it; "-3" checks a negative tag.
const QStringList kColours = {QStringLiteral("255|Rot"),
                              QStringLiteral("0|Schwarz"),
                              QStringLiteral("-3|andere...")};

// Without ExaktString the text completes case-insensitively to the last item it begins: "be"
// begins Berlin and Bern and takes Bern at index 1, and "b" takes Bonn. A text that no item
// begins, and the empty text, stay as they are and cache -1. With ExaktString only a full match is
// cached; prefixes and case variants stay as typed.
TEST_F(ComboCoreTest, EditableTextCompletesToTheLastItemItBegins)
{
    struct Case
    {
        const char *value;
        bool exakt;
        const char *text;
        int cached;
    };
    const Case cases[] = {
            {"be", false, "Bern", 1},
            {"BERLIN", false, "Berlin", 0},
            {"Bern", false, "Bern", 1},
            {"b", false, "Bonn", 2},
            {"Berlinale", false, "Berlinale", -1},
            {"x", false, "x", -1},
            {"", false, "", -1},
            {"be", true, "be", -1},
            {"BERLIN", true, "BERLIN", -1},
            {"Bern", true, "Bern", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        ComboCore &f = make(kCities);
        f.SetExaktString(c.exakt);
        f.SetText(QString::fromUtf8(c.value));
        EXPECT_EQ(f.Text(), QString::fromUtf8(c.text));
        EXPECT_EQ(f.CachedIndex(), c.cached);
        EXPECT_FALSE(f.Fehler());
    }
}

TEST_F(ComboCoreTest, ReadOnlyFieldTakesOnlyItems)
{
    // Paris is no item, so the read-only field keeps Bern, and no error is raised because Bern is
    // valid.
    ComboCore &f = make(kCities, true);
    f.SetText(QStringLiteral("Bern"));
    f.SetText(QStringLiteral("Paris"));
    EXPECT_EQ(f.Text(), QStringLiteral("Bern"));
    EXPECT_FALSE(f.Fehler());
    EXPECT_EQ(f.ItemIndex(), 1);
    // An empty text is no item either: the text stays.
    f.SetItemIndex(-1);
    EXPECT_EQ(f.Text(), QStringLiteral("Bern"));

    // Without items any text goes; once there are items a non-item is refused, and the old
    // text being none sets Fehler.
    ComboCore &g = make({}, true);
    // Without items Paris is accepted. Once items exist, Rom is refused and Fehler is set because
    // the kept Paris is itself no item. "bo" then completes to Bonn and clears the error.
    g.SetText(QStringLiteral("Paris"));
    EXPECT_EQ(g.Text(), QStringLiteral("Paris"));
    g.SetItems(kCities);
    g.SetText(QStringLiteral("Rom"));
    EXPECT_EQ(g.Text(), QStringLiteral("Paris"));
    EXPECT_TRUE(g.Fehler());
    g.SetText(QStringLiteral("bo"));
    EXPECT_EQ(g.Text(), QStringLiteral("Bonn"));
    EXPECT_FALSE(g.Fehler());

    // A time field takes its text whatever the items.
    ComboCore &t = make({QStringLiteral("08:00")}, true);
    t.SetNa_typ(na_zeit);
    t.SetText(QStringLiteral("09:30"));
    EXPECT_EQ(t.Text(), QStringLiteral("09:30"));

    // ItemIndex := -1 empties an editable field, a value past the items changes nothing.
    ComboCore &e = make(kCities);
    e.SetItemIndex(2);
    EXPECT_EQ(e.Text(), QStringLiteral("Bonn"));
    // Index 3 is one past the three items (0 to 2), so Bonn stays.
    e.SetItemIndex(3);
    EXPECT_EQ(e.Text(), QStringLiteral("Bonn"));
    e.SetItemIndex(-1);
    EXPECT_EQ(e.Text(), QString());
}

TEST_F(ComboCoreTest, NumberFieldFormatsAndCompletesOnlyOnce)
{
    // With 3 decimals, "0,5" is stored as "0,500" and "0,25" becomes "0,250", which equals item 0.
    ComboCore &f = make({QStringLiteral("0,250"), QStringLiteral("1,000")});
    f.SetNa_typ(na_zahl);
    f.SetNa_Stellen(3);
    f.SetText(QStringLiteral("0,5"));
    EXPECT_EQ(f.Text(), QStringLiteral("0,500"));
    f.SetText(QStringLiteral("0,25"));
    EXPECT_EQ(f.ItemIndex(), 0);

    // "1,5" formats to "1,50", which "1,50 m" begins with: completed once, it ends.
    ComboCore &g = make({QStringLiteral("1,50 m")});
    g.SetNa_typ(na_zahl);
    g.SetNa_Stellen(2);
    g.SetText(QStringLiteral("1,5"));
    EXPECT_EQ(g.CachedIndex(), 0);
    EXPECT_TRUE(g.Text().startsWith(QStringLiteral("1,50")));
}

// A number beyond the bounds keeps its error when the same text is set again (items
// refilled around it).
TEST_F(ComboCoreTest, NumberBeyondTheBoundsKeepsItsErrorWhenSetAgain)
{
    // Bounds 0 to 100 make 150 an error. After the items are refilled, setting the stored "150,00"
    // again still reports the error; 2,5 lies inside the bounds and clears it.
    ComboCore &f = make({QStringLiteral("0,43|Fenster")});
    f.SetNa_typ(na_zahl);
    f.SetNa_Stellen(2);
    f.SetMinWert(0);
    f.SetMaxWert(100);
    f.SetText(QStringLiteral("150"));
    ASSERT_TRUE(f.Fehler());
    const QString text = f.Text();
    f.SetItems({QStringLiteral("0,21|Tür")});
    f.SetText(text);
    EXPECT_EQ(f.Text(), QStringLiteral("150,00"));
    EXPECT_TRUE(f.Fehler());
    f.SetText(QStringLiteral("2,5"));
    EXPECT_FALSE(f.Fehler());
}

TEST_F(ComboCoreTest, TaggedItemsAreChosenByTag)
{
    // With na_TagItem, SetitemTag(0) picks "0|Schwarz" at index 1 and shows only Schwarz.
    // IndexOfTag gives -1 for a tag no item has, and GetItemText gives an empty string outside 0
    // to 2.
    ComboCore &f = make(kColours);
    f.Setna_TagItem(true);
    f.SetitemTag(0);
    EXPECT_EQ(f.Text(), QStringLiteral("Schwarz"));
    EXPECT_EQ(f.ItemIndex(), 1);
    EXPECT_EQ(f.itemTag(), 0);
    f.SetItemIndex(2);
    EXPECT_EQ(f.Text(), QStringLiteral("andere..."));
    EXPECT_EQ(f.itemTag(), -3);
    EXPECT_EQ(f.IndexOfTag(255), 0);
    EXPECT_EQ(f.IndexOfTag(7), -1);
    EXPECT_EQ(f.GetItemText(0), QStringLiteral("Rot"));
    EXPECT_EQ(f.GetItemText(3), QString());
    EXPECT_EQ(f.GetItemText(-1), QString());
    // A tag no item has empties the editable field.
    f.SetitemTag(7);
    EXPECT_EQ(f.Text(), QString());
    EXPECT_EQ(f.itemTag(), -1);

    // Without na_TagItem there are no tags; tags that are no number read as -1.
    ComboCore &g = make(kColours);
    // Without na_TagItem, IndexOfTag finds nothing and GetItemText returns the whole item, yet
    // choosing item 0 shows only "255", the part before '|'.
    EXPECT_EQ(g.IndexOfTag(255), -1);
    EXPECT_EQ(g.GetItemText(0), QStringLiteral("255|Rot"));
    g.SetItemIndex(0);
    EXPECT_EQ(g.Text(), QStringLiteral("255"));
    // "rot" is no number, and twenty nines do not fit, so both tags read -1; that is why
    // IndexOfTag(-1) finds item 0. The text keeps everything after the first '|', so "Rot|x" stays
    // whole.
    ComboCore &h = make({QStringLiteral("rot|Rot|x"), QStringLiteral("99999999999999999999|Blau")});
    h.Setna_TagItem(true);
    EXPECT_EQ(h.IndexOfTag(-1), 0);
    h.SetItemIndex(1);
    EXPECT_EQ(h.Text(), QStringLiteral("Blau"));
    EXPECT_EQ(h.itemTag(), -1);
    EXPECT_EQ(h.GetItemText(0), QStringLiteral("Rot|x"));
}

TEST_F(ComboCoreTest, ItemsTextAndTheButton)
{
    struct Case
    {
        const char *text;
        QStringList items;
    };
    // Lines split at CR LF or at a lone CR, while a lone LF stays inside an item. One trailing
    // break adds no empty item, but "\r\n" alone gives one empty item and "" gives none.
    const Case cases[] = {
            {"a\r\nb", {QStringLiteral("a"), QStringLiteral("b")}},
            {"a\r\n\r\nb", {QStringLiteral("a"), QString(), QStringLiteral("b")}},
            {"a\rb\r", {QStringLiteral("a"), QStringLiteral("b")}},
            {"a\r\n", {QStringLiteral("a")}},
            {"\r\n", {QString()}},
            {"a\nb", {QStringLiteral("a\nb")}},
            {"", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(comboItemsFromText(QString::fromUtf8(c.text)), c.items);
    }

    ComboCore &f = make({});
    // The button is enabled only when the field has items and is enabled: the empty list, then a
    // disabled field even after SetItemsText("a"), both leave it off.
    EXPECT_EQ(f.Image(), bi_DropDown);
    EXPECT_FALSE(f.ButtonEnabled());
    f.SetItemsText(QStringLiteral("a\r\nb"));
    EXPECT_EQ(f.ItemCount(), 2);
    EXPECT_TRUE(f.ButtonEnabled());
    f.SetEnabled(false);
    f.SetItems({});
    EXPECT_FALSE(f.ButtonEnabled());
    f.SetItemsText(QStringLiteral("a"));
    EXPECT_FALSE(f.ButtonEnabled());
    // AddItem enables the button even in a disabled field.
    f.AddItem(QStringLiteral("b"));
    EXPECT_TRUE(f.ButtonEnabled());
}

TEST_F(ComboCoreTest, ReadOnlyCheckWantsAnItem)
{
    // A read-only field without a chosen item fails Check with a pattern whose caption follows the
    // '|'. TranslateText puts that caption in for %a, giving "Ort: bitte auswählen". Choosing
    // index 0 clears both.
    ComboCore &f = make(kCities, true);
    f.SetCaption(CaptionSide::Oben, QStringLiteral("Ort"));
    f.Check();
    EXPECT_TRUE(f.Fehler());
    EXPECT_EQ(f.Fehlertext(), QStringLiteral("%a: bitte auswählen|Ort"));
    EXPECT_EQ(TranslateText(f.Fehlertext()), QStringLiteral("Ort: bitte auswählen"));
    f.SetItemIndex(0);
    EXPECT_FALSE(f.Fehler());
    EXPECT_EQ(f.Fehlertext(), QString());

    // A left caption serves the same way; comboCheckText with an empty caption gives the bare
    // message.
    ComboCore &g = make({}, true);
    g.SetCaption(CaptionSide::Links, QStringLiteral("Monat"));
    g.Check();
    EXPECT_EQ(TranslateText(g.Fehlertext()), QStringLiteral("Monat: bitte auswählen"));
    EXPECT_EQ(comboCheckText(QString()), QStringLiteral("bitte auswählen"));

    // An editable field wants no item.
    ComboCore &e = make(kCities);
    e.SetText(QStringLiteral("Paris"));
    e.Check();
    EXPECT_FALSE(e.Fehler());
}

TEST_F(ComboCoreTest, ClearAndTheMouseWheel)
{
    // In a read-only field, Clear selects the first item rather than emptying it. A wheel delta of
    // -120 moves one item down to Bern, and a delta of 0 changes nothing and returns false.
    ComboCore &r = make(kCities, true);
    r.Clear();
    EXPECT_EQ(r.Text(), QStringLiteral("Berlin"));
    EXPECT_TRUE(r.MouseWheel(-120));
    EXPECT_EQ(r.Text(), QStringLiteral("Bern"));
    EXPECT_FALSE(r.MouseWheel(0));
    EXPECT_EQ(r.Text(), QStringLiteral("Bern"));

    // In an editable field a wheel step up from item 0 empties the text, and -120 from Bonn, the
    // last item, leaves it there. Clear empties the text.
    ComboCore &e = make(kCities);
    e.SetItemIndex(0);
    EXPECT_TRUE(e.MouseWheel(120));
    EXPECT_EQ(e.Text(), QString());
    e.SetText(QStringLiteral("Bonn"));
    e.MouseWheel(-120);
    EXPECT_EQ(e.Text(), QStringLiteral("Bonn"));
    e.Clear();
    EXPECT_EQ(e.Text(), QString());
}

TEST(ComboRules, ColumnsFromTheHeaderOrTheFirstItem)
{
    // A header splits at '|'. A leading '-' makes the column right-aligned and is dropped from the
    // caption, so "a||-" gives three columns, the last one with an empty caption.
    const QList<ComboColumn> city = comboColumnsOfKopfZeile(
            QStringLiteral("Stadt|-Längengrad|-Breitengrad|-GMT|-Höhe über NN"));
    ASSERT_EQ(city.size(), 5);
    const QStringList captions = {QStringLiteral("Stadt"),
                                  QStringLiteral("Längengrad"),
                                  QStringLiteral("Breitengrad"),
                                  QStringLiteral("GMT"),
                                  QStringLiteral("Höhe über NN")};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(city.at(i).Caption, captions.at(i));
        EXPECT_EQ(city.at(i).Alignment, i == 0 ? EditAlignment::Left : EditAlignment::Right);
    }
    EXPECT_TRUE(comboColumnsOfKopfZeile(QString()).isEmpty());
    EXPECT_EQ(comboColumnsOfKopfZeile(QStringLiteral("a||-")).size(), 3);
    EXPECT_EQ(comboColumnsOfKopfZeile(QStringLiteral("a||-")).last().Caption, QString());

    struct Case
    {
        const char *item;
        bool tag;
        int columns;
    };
    // Item columns split at '|', and an empty item still gives one column. With a tag the first
    // part is dropped: "5|a|b" gives 2 columns and "a" gives none. The first column takes the
    // given alignment and later ones are left-aligned.
    const Case cases[] = {{"Berlin|13,4|52,5", false, 3},
                          {"Berlin", false, 1},
                          {"", false, 1},
                          {"5|a|b", true, 2},
                          {"a", true, 0},
                          {"||||", false, 5}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        const QList<ComboColumn> columns = comboColumnsOfItem(QString::fromUtf8(c.item),
                                                              c.tag,
                                                              EditAlignment::Right);
        EXPECT_EQ(columns.size(), c.columns);
        if (!columns.isEmpty()) {
            EXPECT_EQ(columns.first().Alignment, EditAlignment::Right);
            EXPECT_EQ(columns.last().Alignment,
                      columns.size() == 1 ? EditAlignment::Right : EditAlignment::Left);
        }
    }
}

TEST(ComboRules, RowsCarryTheTagsAsKeys)
{
    // Tagged rows carry the tag as Key. Plain rows have no key and keep the whole item as Text.
    // comboSelectedRow matches the text before the first '|' ("Bern" gives 0, "Bern|7,4" gives
    // -1), an empty text gives -1, and of two equal items the last wins.
    const QList<ComboRow> rows = comboRows(kColours, true);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(0).Key, 255);
    EXPECT_EQ(rows.at(1).Key, 0);
    EXPECT_EQ(rows.at(2).Key, -3);
    EXPECT_EQ(rows.at(2).Text, QStringLiteral("andere..."));
    const QList<ComboRow> plain = comboRows({QStringLiteral("Bern|7,4"), QStringLiteral("x")},
                                            false);
    EXPECT_FALSE(plain.first().HasKey);
    EXPECT_EQ(plain.first().Text, QStringLiteral("Bern|7,4"));
    EXPECT_EQ(comboSelectedRow(plain, QStringLiteral("Bern")), 0);
    EXPECT_EQ(comboSelectedRow(plain, QStringLiteral("Bern|7,4")), -1);
    EXPECT_EQ(comboSelectedRow(plain, QString()), -1);
    const QList<ComboRow> twice = comboRows({QStringLiteral("a"), QStringLiteral("a")}, false);
    EXPECT_EQ(comboSelectedRow(twice, QStringLiteral("a")), 1);
}

TEST(ComboRules, DropDownPlaceOnTheScreen)
{
    const QRect screen(0, 0, 1024, 768);
    struct Case
    {
        const char *name;
        QRect field;
        QRect screen;
        int header;
        int items;
        int fitted;
        QRect rect;
    };
    // Ten rows of 17 plus 4 give a height of 174. The rect starts one pixel left of the field at
    // its bottom (200+21=221) and is 2 pixels wider (122). A fitted width of 300 gives 320, and a
    // header of 18 adds to the height (192). Downward lists end at most at 718, 50 above the
    // bottom: 568+150 and 500+218. Upward lists end at the field top: 579-174=405. Near the right
    // edge the rect is shifted in, and a list wider than the screen becomes 1004 wide at x 10.
    const Case cases[] = {
            {"ten below", {100, 200, 120, 21}, screen, 0, 10, 50, {99, 221, 122, 174}},
            {"header and fitted width", {100, 200, 120, 21}, screen, 18, 10, 300, {99, 221, 320, 192}},
            // 600 + 174 passes 668 with 68 pixels to it: upwards.
            {"upwards", {100, 579, 120, 21}, screen, 0, 10, 50, {99, 405, 122, 174}},
            // 100 pixels to the line: down, ending 50 above the bottom.
            {"shortened", {100, 547, 120, 21}, screen, 0, 10, 50, {99, 568, 122, 150}},
            {"long list", {100, 479, 120, 21}, screen, 0, 50, 50, {99, 500, 122, 218}},
            {"right edge", {900, 200, 120, 21}, screen, 0, 10, 300, {700, 221, 320, 174}},
            {"wider than the screen", {900, 200, 120, 21}, screen, 0, 10, 2000, {10, 221, 1004, 174}},
            // 1,220 rows upwards would begin far above the screen: cut to the room above.
            {"huge list upwards", {100, 679, 120, 21}, screen, 18, 1220, 400, {99, 0, 420, 679}},
            {"huge list down", {100, 100, 120, 21}, screen, 18, 1220, 400, {99, 121, 420, 597}},
            {"second screen",
             {1124, 200, 120, 21},
             {1024, 0, 1280, 1024},
             0,
             10,
             50,
             {1123, 221, 122, 174}},
            {"no items", {100, 200, 120, 21}, screen, 0, 0, 0, {99, 221, 122, 4}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ComboDropDownMeasures m;
        m.Field = c.field;
        m.Screen = c.screen;
        m.HeaderHeight = c.header;
        m.LineHeight = 17;
        m.ItemCount = c.items;
        m.FittedWidth = c.fitted;
        EXPECT_EQ(comboDropDownRect(m), c.rect);
    }
}

} // namespace
