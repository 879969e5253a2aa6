#pragma once

#include "controls/listview/listviewcore.h"
#include "controls/listview/listviewhost.h"
#include "controls/listview/mylistitem.h"

#include "support/recordingcanvas.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <utility>

namespace frigano::test {

// A list view's host without a window: a fixed client rectangle with a one-pixel frame, the
// recording canvas (7 pixels a character at -11) and image lookups for a few names, each
// image at its own number.
class FakeListHost : public ListViewHost
{
public:
    QString name() const override { return viewName; }
    QRect clientRect() const override { return client; }
    int borderWidth() const override { return border; }
    bool isEnabled() const override { return enabled; }
    bool hasFocus() const override { return false; }
    void repaint() override { ++repaints; }
    TmyCanvas &canvas() override { return recording; }
    void setVScrollPosition(int Position) override { vScrollPosition = Position; }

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
    QRect client{0, 0, 200, 150};
    int border = 1;
    bool enabled = true;
    int repaints = 0;
    int vScrollPosition = -1;
    RecordingCanvas recording;

private:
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
