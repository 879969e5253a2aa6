/*
 * Drives TMyComboBox on a shown form. It covers matching typed texts to items, read-only
 * validation and styling, and the drop-down list with its header columns and placement. It also
 * covers how clicks, keys and the wheel open, close and choose, owner drawing, copying items
 * between boxes, very long lists and a saved picture. The drop-down is answered like a modal
 * window: each test queues steps with answerNextModal, and these steps inspect the popup and must
 * close it. A modals->waiting() of 0 afterwards is read as the list having opened and taken its
 * steps.
 */
#include "controls/buttons/mybtn.h"
#include "controls/calendar/logic/staedtetabelle.h"
#include "controls/core/mysplitter.h"
#include "controls/dialogs/laufbalken.h"
#include "controls/dialogs/wartenform.h"
#include "controls/core/myform.h"
#include "controls/edit/mycombobox.h"
#include "controls/forms/applystil.h"
#include "controls/forms/checkcontrols.h"
#include "controls/listview/mycolumns.h"
#include "controls/listview/mylistitem.h"
#include "controls/listview/mylistview.h"
#include "controls/pages/mypagecontrol.h"
#include "controls/pages/mytabsheet.h"
#include "controls/panels/mypanel.h"

#include "draw/stil.h"
#include "base/textcollector.h"

#include "support/recordingcanvas.h"
#include "support/uitest.h"

#include <QApplication>
#include <QPainter>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>

namespace frigano {
namespace {

using test::inspect;
using test::pressKey;

// A shown form with combo boxes on it; drop-downs are answered like modal windows.
class ComboBoxTest : public test::UiTest
{
protected:
    // Every test starts from a form at 100,100, sized 400 by 300, so field and popup positions
    // derive from it.
    void SetUp() override
    {
        UiTest::SetUp();
        form.setGeometry(100, 100, 400, 300);
    }

    // Creates a 150 by 20 field as a child of the form, which owns it, and fills it from CR LF
    // separated items.
    TMyComboBox *combo(const QString &items, int x = 40, int y = 40)
    {
        auto *c = new TMyComboBox(&form);
        c->setGeometry(x, y, 150, 20);
        c->SetItemsText(items);
        return c;
    }
    // Activates the form so keys, clicks and the popup reach it; processEvents lets showing and
    // activation take effect before the test goes on.
    void showForm()
    {
        form.show();
        form.activateWindow();
        QApplication::setActiveWindow(&form);
        QApplication::processEvents();
    }
    // Opens the drop-down; Steps run on it once it shows and must close it.
    void dropDown(TMyComboBox *c, QList<test::ModalStep> steps)
    {
        // Queued before DropDown, so the steps are waiting when the popup shows.
        answerNextModal(std::move(steps));
        c->DropDown();
        QApplication::processEvents();
    }
    // A click at the centre of W through the form's window, as the platform delivers it: an
    // open drop-down sees it first.
    void clickThroughWindow(QWidget *w)
    {
        const QPoint at = w->mapTo(&form, w->rect().center());
        // The point is in form coordinates, as the window handle expects.
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        QApplication::processEvents();
    }
    static Tmylistview *list(QWidget *popup)
    {
        // Finds the list inside a popup by object name; null if the popup has none.
        return popup->findChild<Tmylistview *>(QStringLiteral("ComboList"));
    }

    TMyForm form;
};

TEST_F(ComboBoxTest, TextsAreMatchedToTheItems)
{
    // Without ExaktString a typed text is replaced by an item: be becomes Bern, and BERLIN matches
    // Berlin whatever the case and selects index 0.
    TMyComboBox *c = combo(QStringLiteral("Berlin\r\nBern\r\nBonn"));
    c->SetText(QStringLiteral("be"));
    EXPECT_EQ(c->Text(), QStringLiteral("Bern"));
    c->SetText(QStringLiteral("BERLIN"));
    EXPECT_EQ(c->Text(), QStringLiteral("Berlin"));
    EXPECT_EQ(c->ItemIndex(), 0);
    // With ExaktString the text stays as typed, even where an item would match.
    c->SetExaktString(true);
    c->SetText(QStringLiteral("be"));
    EXPECT_EQ(c->Text(), QStringLiteral("be"));
    c->SetText(QStringLiteral("BERLIN"));
    EXPECT_EQ(c->Text(), QStringLiteral("BERLIN"));

    TMyComboBox *fixed = combo(QStringLiteral("Berlin\r\nBern"), 40, 80);
    fixed->SetReadOnly(true);
    // A read-only combo rejects a text that is no item; with no item chosen before, the field ends
    // empty and in error.
    fixed->SetText(QStringLiteral("Paris"));
    EXPECT_EQ(fixed->Text(), QString());
    EXPECT_TRUE(fixed->Fehler()) << "the old text is no item either";
    fixed->SetItemIndex(1);
    // Once an item is chosen, an unknown text leaves that item in place.
    fixed->SetText(QStringLiteral("Paris"));
    EXPECT_EQ(fixed->Text(), QStringLiteral("Bern"));
    EXPECT_FALSE(fixed->Fehler());
    // Through the input field's Clear: the read-only combo shows its first item.
    static_cast<TEditinternal *>(fixed)->Clear();
    EXPECT_EQ(fixed->Text(), QStringLiteral("Berlin"));

    TMyComboBox *number = combo(QString(), 40, 120);
    // As a number field with 3 decimals, the text is formatted: 0,5 becomes 0,500.
    number->SetNa_typ(na_zahl);
    number->SetNa_Stellen(3);
    number->SetText(QStringLiteral("0,5"));
    EXPECT_EQ(number->Text(), QStringLiteral("0,500"));

    TMyComboBox *tagged = combo(QString(), 40, 160);
    // Items are tag|caption; tag 0 selects Schwarz, an unknown tag has index -1, and GetItemText
    // returns the caption without its tag.
    tagged->Setna_TagItem(true);
    tagged->SetItemsText(QStringLiteral("255|Rot\r\n0|Schwarz\r\n-3|andere..."));
    tagged->SetitemTag(0);
    EXPECT_EQ(tagged->Text(), QStringLiteral("Schwarz"));
    EXPECT_EQ(tagged->ItemIndex(), 1);
    EXPECT_EQ(tagged->itemTag(), 0);
    EXPECT_EQ(tagged->IndexOfTag(7), -1);
    EXPECT_EQ(tagged->GetItemText(0), QStringLiteral("Rot"));
}

TEST_F(ComboBoxTest, ReadOnlyWithoutItemFailsValidationAndStylesItsCaption)
{
    TMyComboBox *ort = combo(QStringLiteral("Berlin\r\nBonn"));
    ort->SetReadOnly(true);
    ort->SetCapLinks(QStringLiteral("Ort"));
    QString message;
    // A read-only combo with no item fails the form check; the message holds a %a placeholder and,
    // after a bar, the caption that TranslateText puts in its place.
    EXPECT_FALSE(CheckControls(&form, message));
    EXPECT_EQ(message, QStringLiteral("%a: bitte auswählen|Ort"));
    EXPECT_EQ(TranslateText(message), QStringLiteral("Ort: bitte auswählen"));
    ort->SetItemIndex(1);
    EXPECT_TRUE(CheckControls(&form, message));

    // The caption takes the style's button text colour, while the field stays white.
    currentStil().FarbeButtonText = 0x008000;
    ApplyStil(&form);
    EXPECT_EQ(ort->CaptionColor(), TColor(0x008000));
    EXPECT_EQ(ort->Color(), TColor(clWhite));
}

TEST_F(ComboBoxTest, DropDownShowsTheColumnsOfTheHeader)
{
    TMyComboBox *c = combo(QStringLiteral("Berlin|13,4|52,5|1|34\r\nBonn|7,1|50,7|1|60"));
    // A leading dash in a header part right-aligns that column and is removed from its caption;
    // the first column stays left-aligned.
    c->SetKopfZeile(QStringLiteral("Stadt|-Längengrad|-Breitengrad|-GMT|-Höhe über NN"));
    c->SetText(QStringLiteral("Bonn"));
    showForm();
    dropDown(c,
             {inspect([](QWidget *popup) {
                  ListViewCore &view = list(popup)->Core();
                  ASSERT_EQ(view.Columns().Count(), 5);
                  EXPECT_EQ(view.Columns().GetColumn(0)->Caption(), QStringLiteral("Stadt"));
                  EXPECT_EQ(view.Columns().GetColumn(0)->Alignment(), taLeftJustify);
                  for (int i = 1; i < 5; ++i) {
                      EXPECT_EQ(view.Columns().GetColumn(i)->Alignment(), taRightJustify);
                      EXPECT_FALSE(view.Columns().GetColumn(i)->Caption().startsWith(u'-'));
                  }
                  EXPECT_EQ(view.Columns().GetColumn(4)->Caption(), QStringLiteral("Höhe über NN"));
                  EXPECT_TRUE(view.HeaderVisible());
                  EXPECT_EQ(view.ItemCount(), 2);
                  EXPECT_EQ(view.ItemIndex(), 1) << "the field's item";
                  EXPECT_EQ(view.Items().GetItem(1)->GetCaption(), QStringLiteral("Bonn"));
              }),
              pressKey(Qt::Key_Escape)});
    // Escape closes the list without changing the text.
    EXPECT_FALSE(c->Dropped());
    EXPECT_EQ(c->Text(), QStringLiteral("Bonn"));
}

TEST_F(ComboBoxTest, TenItemsOpenBelowTheFieldOrAboveItNearTheBottom)
{
    QStringList items;
    for (int i = 1; i <= 10; ++i) {
        items.append(QStringLiteral("Raum %1").arg(i));
    }
    TMyComboBox *c = combo(items.join(QStringLiteral("\r\n")));
    showForm();
    const QRect field(c->mapToGlobal(QPoint(0, 0)), c->size());
    dropDown(c,
             {inspect([&](QWidget *popup) {
                  EXPECT_EQ(list(popup)->Core().LineHeight(), 17);
                  EXPECT_EQ(popup->geometry().height(), 174);
                  // The popup opens directly below the field, one pixel further left and two
                  // pixels wider than it.
                  EXPECT_EQ(popup->geometry().topLeft(),
                            QPoint(field.x() - 1, field.y() + field.height()));
                  EXPECT_EQ(popup->width(), field.width() + 2);
                  EXPECT_FALSE(list(popup)->Core().HeaderVisible());
              }),
              pressKey(Qt::Key_Escape)});

    // Less than 100 pixels from the field's bottom to the screen height - 100: upwards.
    const QRect screen = c->screen()->geometry();
    // The form's top goes 160 + y + height above the screen's bottom, so the field's bottom lies
    // at most 60 pixels above screen height minus 100 and the list must open upwards.
    form.move(form.x(), screen.height() - 100 - 60 - c->y() - c->height());
    QApplication::processEvents();
    const QRect low(c->mapToGlobal(QPoint(0, 0)), c->size());
    dropDown(c,
             {inspect([&](QWidget *popup) {
                  EXPECT_EQ(popup->geometry().height(), 174);
                  // Upwards, the popup keeps its height and its bottom edge meets the field's top.
                  EXPECT_EQ(popup->geometry().bottom() + 1, low.y());
              }),
              pressKey(Qt::Key_Escape)});
}

TEST_F(ComboBoxTest, AButtonClickWhileOpenClosesItTheNextOpensIt)
{
    TMyComboBox *c = combo(QStringLiteral("Berlin\r\nBern\r\nBonn"));
    showForm();
    Tmybtn *button = c->Button();
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)));
    // The pointer enters the button first, as it would before a real click.
    QApplication::sendEvent(button, &enter);

    // The press that closes the list reaches only the list (so the platform here).
    answerNextModal(
            {inspect([&](QWidget *) { EXPECT_TRUE(c->Dropped()); }),
             {QStringLiteral("click the button"), [&](QWidget *) { clickThroughWindow(button); }}});
    // This click opens the list; its first step confirms that, and the second clicks the button
    // again through the window, which only closes the list.
    clickThroughWindow(button);
    EXPECT_FALSE(c->Dropped());
    EXPECT_FALSE(c->DropDownWindow()->isVisible());
    // Every queued step has run, so nothing waits for another popup.
    EXPECT_EQ(modals->waiting(), 0);
    answerNextModal({pressKey(Qt::Key_Escape)});
    // This click opens the list again, shown by the Escape step being used up.
    clickThroughWindow(button);
    EXPECT_EQ(modals->waiting(), 0) << "the next click opens it";

    // The press that closes the list is handed on to the button as well: it does not open
    // the list again, the next press does.
    const QPoint at = button->rect().center();
    // Builds a press or release at the button's centre with a chosen timestamp; the same stamp on
    // popup and button stands for one physical press seen twice.
    const auto press = [&](QWidget *target, QEvent::Type type, QPoint pos, quint64 stamp) {
        QMouseEvent e(type,
                      pos,
                      button->mapToGlobal(at),
                      Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        e.setTimestamp(stamp);
        QApplication::sendEvent(target, &e);
    };
    // The step presses on the popup at the button's spot, which closes the list.
    answerNextModal({{QStringLiteral("press on the button"), [&](QWidget *popup) {
                          press(popup,
                                QEvent::MouseButtonPress,
                                popup->mapFromGlobal(button->mapToGlobal(at)),
                                777777);
                      }}});
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
    EXPECT_FALSE(c->Dropped());
    // The button then gets that same press, stamp 777777, and its release.
    press(button, QEvent::MouseButtonPress, at, 777777);
    press(button, QEvent::MouseButtonRelease, at, 777778);
    QApplication::processEvents();
    EXPECT_FALSE(c->Dropped()) << "the handed-on press is ignored";
    answerNextModal({pressKey(Qt::Key_Escape)});
    // A fresh click carries its own timestamp and opens the list.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
    EXPECT_EQ(modals->waiting(), 0) << "a press of its own opens it";
}

TEST_F(ComboBoxTest, EscKeepsTheItemAndClicksAClickOnARowPicksIt)
{
    TMyComboBox *c = combo(QStringLiteral("Berlin\r\nBern\r\nBonn"));
    c->SetItemIndex(1);
    int clicks = 0;
    c->OnClick = [&](QObject *sender) {
        EXPECT_EQ(sender, c);
        ++clicks;
    };
    showForm();
    // Down inside the list does not survive Escape, so item 1 stays; OnClick still fires once,
    // with the combo as sender.
    dropDown(c, {pressKey(Qt::Key_Down), pressKey(Qt::Key_Escape)});
    EXPECT_EQ(c->ItemIndex(), 1);
    EXPECT_EQ(clicks, 1);

    dropDown(c, {{QStringLiteral("click Bonn"), [](QWidget *popup) {
                      Tmylistview *view = list(popup);
                      // The middle of the third row, 2.5 line heights down, is Bonn.
                      const int y = view->Core().LineHeight() * 2 + view->Core().LineHeight() / 2;
                      QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(20, y));
                  }}});
    EXPECT_EQ(c->Text(), QStringLiteral("Bonn"));
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(c->Dropped());

    // Up from Bonn and Return choose Bern, again calling OnClick.
    dropDown(c, {pressKey(Qt::Key_Up), pressKey(Qt::Key_Return)});
    EXPECT_EQ(c->Text(), QStringLiteral("Bern"));
    EXPECT_EQ(clicks, 3);
}

TEST_F(ComboBoxTest, KeysWheelAndAnEmptyList)
{
    TMyComboBox *empty = combo(QString());
    TMyComboBox *c = combo(QStringLiteral("Berlin\r\nBern\r\nBonn"), 40, 80);
    showForm();
    // Without items DropDown opens nothing and the button is disabled.
    empty->DropDown();
    EXPECT_FALSE(empty->Dropped()) << "no items, no list";
    EXPECT_FALSE(empty->ButtonEnabled());

    c->setFocus();
    answerNextModal({pressKey(Qt::Key_Escape)});
    // Down on the focused field opens the list, which takes the queued Escape.
    QTest::keyClick(c, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(modals->waiting(), 0) << "Down opened the list";
    answerNextModal({pressKey(Qt::Key_Escape)});
    QTest::keyClick(c, Qt::Key_PageDown);
    QApplication::processEvents();
    EXPECT_EQ(modals->waiting(), 0);

    // Sends a vertical wheel turn to the field; -120 steps to the next item, +120 to the previous
    // one.
    const auto turn = [&](int delta) {
        QWheelEvent e(QPointF(5, 5),
                      c->mapToGlobal(QPointF(5, 5)),
                      QPoint(),
                      QPoint(0, delta),
                      Qt::NoButton,
                      Qt::NoModifier,
                      Qt::NoScrollPhase,
                      false);
        QApplication::sendEvent(c, &e);
    };
    c->SetItemIndex(0);
    turn(-120);
    EXPECT_EQ(c->Text(), QStringLiteral("Bern"));
    // From Bern two turns back pass Berlin and then leave the first item.
    turn(120);
    turn(120);
    EXPECT_EQ(c->Text(), QString()) << "before the first item: empty";
}

TEST_F(ComboBoxTest, OwnerDrawingDrawsTheFieldAndEveryRow)
{
    TMyComboBox *c = combo(QStringLiteral("Rot\r\nGrün"));
    QList<int> drawn;
    // Records the index of each item the handler is asked to draw.
    c->SetOnDrawItem([&](QWidget *, TmyCanvas &, const QRect &, TOwnerDrawState, int index) {
        drawn.append(index);
    });
    c->SetReadOnly(true);
    c->SetItemIndex(0);
    showForm();
    // Painted again while the paint sets the automatic height.
    for (int before = -1; before != c->height();) {
        before = c->height();
        test::RecordingCanvas canvas;
        c->PaintField(canvas);
    }
    // The field itself is drawn with index -2.
    EXPECT_TRUE(drawn.contains(-2));
    drawn.clear();
    dropDown(c,
             {inspect([&](QWidget *popup) {
                  // Grabbing renders the list, which draws each row through the same handler with
                  // its index.
                  list(popup)->grab();
                  EXPECT_TRUE(drawn.contains(0));
                  EXPECT_TRUE(drawn.contains(1));
              }),
              pressKey(Qt::Key_Escape)});
}

// A derived combo box without a meta-object of its own.
class AbgeleiteteBox : public TMyComboBox
{
public:
    using TMyComboBox::TMyComboBox;
};

TEST_F(ComboBoxTest, AssignItemsOnlyFromAComboBoxOfThatClass)
{
    // The source has a header and item 1 chosen; items, header and text all go over to the target.
    TMyComboBox *source = combo(QStringLiteral("Süd|180\r\nNord|0"));
    source->SetKopfZeile(QStringLiteral("Richtung|-Grad"));
    source->SetItemIndex(1);
    TMyComboBox *target = combo(QString(), 40, 80);
    target->AssignItems(source);
    EXPECT_EQ(target->Items(), source->Items());
    EXPECT_EQ(target->KopfZeile(), QStringLiteral("Richtung|-Grad"));
    EXPECT_EQ(target->Text(), QStringLiteral("Nord"));
    // A widget that is no combo box changes nothing.
    target->AssignItems(&form);
    EXPECT_EQ(target->ItemCount(), 2);

    auto *abgeleitet = new AbgeleiteteBox(&form);
    abgeleitet->SetItemsText(QStringLiteral("Ost|90"));
    abgeleitet->SetKopfZeile(QStringLiteral("Seite"));
    // A subclass without its own meta-object does not count as the same class, so the target keeps
    // what it had.
    target->AssignItems(abgeleitet);
    EXPECT_EQ(target->Items(), source->Items());
    EXPECT_EQ(target->KopfZeile(), QStringLiteral("Richtung|-Grad"));
    EXPECT_EQ(target->Text(), QStringLiteral("Nord"));
}

TEST_F(ComboBoxTest, AHugeListStaysOnTheScreen)
{
    QStringList items;
    for (int i = 0; i < 5000; ++i) {
        // Each item has a caption, a second part of 0 to 49 x characters and two empty parts.
        items.append(QStringLiteral("Stadt %1|%2|||").arg(i).arg(QString(i % 50, u'x')));
    }
    TMyComboBox *c = combo(items.join(QStringLiteral("\r\n")));
    c->SetKopfZeile(QStringLiteral("||-|"));
    showForm();
    const QRect screen = c->screen()->geometry();
    dropDown(c,
             {inspect([&](QWidget *popup) {
                  // Even with 5000 rows the popup lies within the screen, and the header ||-|
                  // yields four columns.
                  EXPECT_TRUE(screen.contains(popup->geometry()));
                  EXPECT_EQ(list(popup)->Core().Columns().Count(), 4);
              }),
              pressKey(Qt::Key_Escape)});

    // Tags that are no number, items of many or no parts.
    TMyComboBox *tagged = combo(QString(), 40, 80);
    tagged->Setna_TagItem(true);
    // A tag that is no number gets key -1; the bare bar, the empty line and the item with many
    // parts each still make a row, four in all.
    tagged->SetItemsText(QStringLiteral("rot|Rot\r\n|\r\n\r\n7|a|b|c|d|e|f|g|h|i|j|k"));
    dropDown(tagged,
             {inspect([](QWidget *popup) {
                  ListViewCore &view = list(popup)->Core();
                  EXPECT_EQ(view.ItemCount(), 4);
                  EXPECT_EQ(view.Items().GetItem(0)->Key, -1);
                  EXPECT_EQ(view.Items().GetItem(3)->Key, 7);
              }),
              pressKey(Qt::Key_Escape)});
}

// For looking at: a form with pages (one in error, "Fenster (3)"), a splitter and the city
// box with its drop-down open, and the wait window at 45 %, drawn into one picture.
TEST_F(ComboBoxTest, PictureOfTheCityDropDownOnAForm)
{
    form.setGeometry(0, 0, 780, 540);
    auto *pages = new TmyPageControl(&form);
    pages->SetAlign(alClient);
    auto *ort = new TmyTabSheet(pages);
    ort->SetCaption(QStringLiteral("Ort"));
    auto *fenster = new TmyTabSheet(pages);
    fenster->SetCaption(QStringLiteral("Fenster"));
    fenster->SetAnzahl(3);
    auto *waende = new TmyTabSheet(pages);
    waende->SetCaption(QStringLiteral("Wände"));
    waende->SetFehler(true);
    auto *side = new TMyPanel(&form);
    side->SetAlign(alLeft);
    side->resize(120, side->height());
    new TmySplitter(&form);
    pages->SetActivePage(ort);

    QStringList cities;
    for (const tStadt &stadt : LiesStaedteTabelle()) {
        cities.append(StadtZeilenText(stadt));
    }
    // Each city in the table becomes one item line; more than 1000 are expected.
    ASSERT_GT(cities.size(), 1000);
    auto *city = new TMyComboBox(ort);
    city->setGeometry(80, 20, 200, 20);
    city->SetCapLinks(QStringLiteral("Stadt"));
    city->SetKopfZeile(QStringLiteral("Stadt|-Längengrad|-Breitengrad|-GMT|-Höhe über NN"));
    city->SetItems(cities);
    // The standard city is chosen, so the open list must show it as its current row.
    city->SetItemIndex(kStandardStadt);
    ApplyStil(&form);
    showForm();

    TWartenForm wait;
    wait.Start(QStringLiteral("Kühllast wird berechnet"), true, true);
    wait.SetProzent(45);
    // Hidden, the window does not draw its bar; for the picture it is set directly.
    wait.Balk()->SetPro(0.45);
    // The wait window is grabbed and ended before the drop-down opens, and its image is drawn into
    // the picture later.
    const QImage waitImage = wait.grab().toImage();
    wait.Ende();

    dropDown(city,
             {inspect([&](QWidget *popup) {
                  EXPECT_EQ(list(popup)->Core().Columns().Count(), 5);
                  EXPECT_EQ(list(popup)->Core().ItemIndex(), kStandardStadt);
                  QImage picture = form.grab().toImage();
                  QPainter painter(&picture);
                  // The popup is a window of its own, so it is drawn into the form's picture at
                  // its offset from the form, and the wait window goes 10 pixels in from the
                  // bottom-right corner.
                  painter.drawPixmap(popup->geometry().topLeft() - form.geometry().topLeft(),
                                     popup->grab());
                  painter.drawImage(QPoint(picture.width() - waitImage.width() - 10,
                                           picture.height() - waitImage.height() - 10),
                                    waitImage);
                  painter.end();
                  picture.save(test::saveShot(popup, QStringLiteral("combo_stadt")));
              }),
              pressKey(Qt::Key_Escape)});
}

} // namespace
} // namespace frigano
