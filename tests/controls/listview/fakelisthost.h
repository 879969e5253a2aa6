#pragma once

#include "controls/listview/listviewcore.h"
#include "controls/listview/listviewhost.h"
#include "controls/listview/mycolumns.h"
#include "controls/listview/mylistitem.h"

#include "support/fakes.h"
#include "support/recordingcanvas.h"

#include "draw/stil.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace frigano::test {

// A list view's host without a window: a fixed client rectangle with a one-pixel frame, the
// recording canvas (7 pixels a character at -11) and image lookups for a few names, each
// image at its own number. It records what the view asks of the control: repaints, paints at
// once, the scroll bar, the cursor, menus, drags and the base control's input handling (in
// `base`: "KeyDown 40", "KeyPress a", "KeyUp 13", "MouseDown 1 x,y", "MouseMove x,y",
// "MouseUp 1 x,y", "DblClick"; buttons by their Qt number).
class FakeListHost : public ListViewHost
{
public:
    QString name() const override { return viewName; }
    QString ownerPath() const override { return owner; }
    QRect clientRect() const override { return client; }
    int borderWidth() const override { return border; }
    bool isEnabled() const override { return enabled; }
    bool hasFocus() const override { return focus; }
    void repaint() override { ++repaints; }
    void paintNow() override
    {
        ++paintsNow;
        if (onPaintNow) {
            onPaintNow();
        }
    }
    TmyCanvas &canvas() override { return measure ? *measure : recording; }
    // A recording canvas that leaves its calls in imageCalls when it is freed.
    std::unique_ptr<TmyCanvas> imageCanvas(QImage &) override
    {
        ++imagesMade;
        return std::make_unique<KeptRecording>(imageCalls);
    }
    void setVScrollPosition(int Position) override { vScrollPosition = Position; }
    void setVScrollBar(const VScrollBarState &State) override { vScrollBar = State; }
    ListCursor cursorShape() const override { return cursor; }
    void setCursorShape(ListCursor Shape) override { cursor = Shape; }
    bool hasPopupMenu() const override { return popupMenu; }
    void setPopupMenuAutoPopup(bool Value) override { popupAuto = Value; }
    bool popupMenuHeader() override
    {
        headerPopups += menuHeader ? 1 : 0;
        return menuHeader;
    }
    void popupHeaderMenu(const QList<HeaderMenuEntry> &Entries) override
    {
        headerMenus.append(Entries);
    }
    void processMessages() override
    {
        if (onProcessMessages) {
            onProcessMessages();
        }
    }
    void beginDrag() override { ++dragsBegun; }
    void inheritedKeyDown(quint16 &Key, TShiftState) override
    {
        base << QStringLiteral("KeyDown %1").arg(Key);
    }
    void inheritedKeyPress(QChar &Key) override { base << QStringLiteral("KeyPress ") + Key; }
    void inheritedKeyUp(quint16 &Key, TShiftState) override
    {
        base << QStringLiteral("KeyUp %1").arg(Key);
    }
    void inheritedMouseDown(Qt::MouseButton Button, TShiftState, int X, int Y) override
    {
        base << QStringLiteral("MouseDown %1 %2,%3").arg(int(Button)).arg(X).arg(Y);
    }
    void inheritedMouseMove(TShiftState, int X, int Y) override
    {
        base << QStringLiteral("MouseMove %1,%2").arg(X).arg(Y);
    }
    void inheritedMouseUp(Qt::MouseButton Button, TShiftState, int X, int Y) override
    {
        base << QStringLiteral("MouseUp %1 %2,%3").arg(int(Button)).arg(X).arg(Y);
    }
    void inheritedDblClick() override
    {
        base << QStringLiteral("DblClick");
        if (onDblClick) {
            onDblClick();
        }
    }
    bool hasKeyPressHandler() const override { return keyPressHandler; }
    // Arrows 16 x 12 whose "name" text is their resource name.
    QImage sortArrow(const QString &Name) const override
    {
        QImage arrow(16, 12, QImage::Format_ARGB32);
        arrow.fill(0);
        arrow.setText(QStringLiteral("name"), Name);
        return arrow;
    }

    int imageIndexOfBild(tbild Image) const override
    {
        return Image == bi_none || Image == bi_dummy ? -1 : int(Image);
    }
    QString bildName(tbild Image) const override
    {
        for (const auto &[value, name] : kNames) {
            if (value == Image) {
                return QString::fromLatin1(name);
            }
        }
        return {};
    }
    tbild bildFromName(const QString &Name) const override
    {
        for (const auto &[value, name] : kNames) {
            if (Name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
                return value;
            }
        }
        return bi_none;
    }

    QString viewName = QStringLiteral("viewv");
    QString owner;
    QRect client{0, 0, 200, 150};
    int border = 1;
    bool enabled = true;
    bool focus = false;
    int repaints = 0;
    int paintsNow = 0;
    std::function<void()> onPaintNow;
    int vScrollPosition = -1;
    VScrollBarState vScrollBar;
    ListCursor cursor = ListCursor::Default;
    bool popupMenu = false;
    bool popupAuto = true;
    bool menuHeader = false;
    int headerPopups = 0;
    QList<QList<HeaderMenuEntry>> headerMenus;
    std::function<void()> onProcessMessages;
    int dragsBegun = 0;
    QStringList base;
    std::function<void()> onDblClick;
    bool keyPressHandler = false;
    int imagesMade = 0;
    QStringList imageCalls;
    RecordingCanvas recording;
    // Another canvas to measure and draw on than `recording`.
    TmyCanvas *measure = nullptr;

private:
    struct KeptRecording : RecordingCanvas
    {
        explicit KeptRecording(QStringList &Sink)
            : sink(Sink)
        { }
        ~KeptRecording() override { sink = calls; }
        QStringList &sink;
    };

    static constexpr std::pair<tbild, const char *> kNames[] = {
            {bi_none, "bi_none"},
            {bi_ok, "bi_ok"},
            {bi_cancel, "bi_cancel"},
            {bi_Projekt, "bi_Projekt"},
            {bi_Objekt, "bi_Objekt"},
    };
};

// A host and its view in one piece, for fixtures.
struct HostedView
{
    FakeListHost host;
    ListViewCore view{host};
};

// Fixture of the painting and input tests: a view on the fake host in "Arial" 8 pt (lines of
// 17 pixels, a header of 18), the style record reset around each test.
class ListViewFixture : public FoundationTest
{
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        resetStil();
        CanvasFont font = view.Font();
        font.Name = QStringLiteral("Arial");
        view.SetFont(font);
        view.SetFontSize(8);
    }
    void TearDown() override
    {
        resetStil();
        FoundationTest::TearDown();
    }

    HostedView hv;
    FakeListHost &host = hv.host;
    ListViewCore &view = hv.view;
};

// Appends Count columns with the defaults.
inline void addColumns(ListViewCore &View, int Count)
{
    for (int i = 0; i < Count; ++i) {
        View.Columns().Add();
    }
}

// The invariant of the flat list: each row's parent is the row before it or one of that
// row's ancestors (so every subtree is contiguous), and each cached position is the row's
// real position.
inline void expectTreeIntact(const ListViewCore &View)
{
    const tmylistitems &items = View.Items();
    for (int i = 0; i < items.Count(); ++i) {
        const tmylistitem *row = items.GetItem(i);
        ASSERT_EQ(row->Index(), i);
        if (!row->Parent()) {
            continue;
        }
        bool found = false;
        for (const tmylistitem *a = items.GetItem(i - 1); a && !found; a = a->Parent()) {
            found = a == row->Parent();
        }
        ASSERT_TRUE(found) << "row " << i << " (" << row->GetCaption().toStdString()
                           << ") is cut off from its parent";
    }
}

// The captions of the rows in list order, each indented by two blanks per level.
inline QStringList treeLines(const ListViewCore &View)
{
    QStringList lines;
    for (int i = 0; i < View.ItemCount(); ++i) {
        const tmylistitem *row = View.Items().GetItem(i);
        lines << QString(2 * row->Level(), u' ') + row->GetCaption();
    }
    return lines;
}

} // namespace frigano::test
