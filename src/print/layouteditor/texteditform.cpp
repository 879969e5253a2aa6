/*
 * Builds the text-edit dialog for a text box: an edit line with the text, a variable tree and a
 * function tree that feed it, and a list of format steps. Double-clicking a variable inserts its
 * text at the edit line's cursor. Double-clicking a leaf function appends a format step, and
 * double-clicking a step removes it. TextDialog copies the text and the steps back only after OK,
 * reading the steps from the list rows.
 */
#include "texteditform.h"

#include "dialogregeln.h"
#include "dialogteile.h"

#include "controls/edit/edit2.h"
#include "controls/listview/listviewcore.h"
#include "controls/listview/mycolumns.h"
#include "controls/listview/mylistitem.h"
#include "controls/listview/mylistview.h"
#include "controls/panels/mylabel.h"

namespace frigano {

namespace {

// Treats a row as having children exactly when the next row's parent is this row. This holds
// because baumFuellen adds children right after their parent.
bool hatKinder(const tmylistitem *Zeile)
{
    const ListViewCore *v = Zeile->View();
    const tmylistitem *naechste = v->Items().GetItem(Zeile->Index() + 1);
    return naechste && naechste->Parent() == Zeile;
}

Tmylistview *liste(QWidget *Parent, const char *Name, const QString &Titel, QRect Lage, bool Baum)
{
    auto *titel = new TMyLabel(Parent);
    titel->SetCaption(Titel);
    // The title label sits 20 pixels above the list, so each list rectangle needs room above it.
    titel->setGeometry(Lage.x(), Lage.y() - 20, Lage.width(), 18);
    auto *v = new Tmylistview(Parent);
    v->setGeometry(Lage);
    v->setObjectName(QLatin1String(Name));
    // One column, 24 pixels narrower than the list, with its header hidden.
    v->Core().Columns().Add(Titel, Lage.width() - 24, -1, QStringLiteral("a"));
    v->Core().SetHeaderVisible(false);
    if (Baum) {
        v->Core().SetTyp(myListTree);
    }
    return v;
}

void baumFuellen(Tmylistview *View, const QList<BaumZeile> &Baum)
{
    for (const BaumZeile &z : Baum) {
        tmylistitem *eltern = View->Core().AddItem(z.Text);
        for (const QString &kind : z.Kinder) {
            View->Core().AddChildItem(eltern, kind);
        }
    }
    // Both trees start fully expanded.
    View->Core().ExpandAll();
}

} // namespace

Tdruck_layout_textedit::Tdruck_layout_textedit(const QString &Text,
                                               const QList<TText_Formel> &Formeln,
                                               const QStringList &Feldnamen,
                                               QWidget *Owner)
    : TMyForm(Owner)
{
    setObjectName(QStringLiteral("druck_layout_textedit"));
    SetCaption(QStringLiteral("Text bearbeiten"));
    resize(888, 570);
    Edit = new TEdit2(this);
    Edit->setGeometry(8, 26, 872, 21);
    Edit->setObjectName(QStringLiteral("Edit"));
    Edit->SetCapOben(QStringLiteral("Text"));
    viewv = liste(this,
                  "viewv",
                  QStringLiteral("Variable einfügen (Doppelklick)"),
                  {8, 80, 280, 430},
                  true);
    view = liste(this, "view", QStringLiteral("Formatierung"), {300, 80, 280, 430}, false);
    // Format steps can be reordered, and Formeln reads them back in row order.
    view->Core().ItemsVerschieben = true;
    fview = liste(this, "fview", QStringLiteral("Funktion einfügen"), {592, 80, 288, 430}, true);
    KnopfPanel(*this);

    Edit->SetText(Text);
    baumFuellen(viewv, VariablenBaum(Feldnamen));
    baumFuellen(fview, FunktionsBaum());
    for (const TText_Formel &f : Formeln) {
        // Each row stores its style in Key, but Formeln rebuilds the steps from the row text
        // through FormelAusText.
        view->Core().AddItem(FormelstyleText(f.Stil))->Key = f.Stil;
    }

    viewv->Core().OnDblClickItem = [this](ListViewCore *, tmylistitem *Zeile) {
        VariableDoppelklick(Zeile);
    };
    fview->Core().OnDblClickItem = [this](ListViewCore *, tmylistitem *Zeile) {
        FunktionDoppelklick(Zeile);
    };
    view->Core().OnDblClickItem = [this](ListViewCore *, tmylistitem *Zeile) {
        FormatDoppelklick(Zeile);
    };
}

void Tdruck_layout_textedit::VariableDoppelklick(tmylistitem *Zeile)
{
    if (!Zeile) {
        return;
    }
    // Passes whether the row has children to VariableEinfuegen; an empty result inserts nothing.
    const QString text = VariableEinfuegen(Zeile->GetCellText(0), hatKinder(Zeile));
    if (!text.isEmpty()) {
        Edit->InsertText(text);
    }
}

void Tdruck_layout_textedit::FunktionDoppelklick(tmylistitem *Zeile)
{
    // Group rows are skipped so only leaves add a step; a text that maps to style_none adds
    // nothing.
    if (!Zeile || hatKinder(Zeile)) {
        return;
    }
    const TFormelstyle stil = FormelAusText(Zeile->GetCellText(0));
    if (stil != style_none) {
        view->Core().AddItem(FormelstyleText(stil))->Key = stil;
    }
}

void Tdruck_layout_textedit::FormatDoppelklick(tmylistitem *Zeile)
{
    if (Zeile) {
        // Removes the clicked row at once, with no prompt.
        view->Core().Items().Delete(Zeile->Index(), false);
    }
}

QString Tdruck_layout_textedit::Text() const
{
    return Edit->Text();
}

QList<TText_Formel> Tdruck_layout_textedit::Formeln() const
{
    QList<TText_Formel> formeln;
    const tmylistitems &zeilen = view->Core().Items();
    for (int i = 0; i < zeilen.Count(); ++i) {
        // Each step is rebuilt from its row text alone, so it holds only what TText_Formel builds
        // from the style.
        formeln.append(TText_Formel(FormelAusText(zeilen.GetItem(i)->GetCellText(0))));
    }
    return formeln;
}

bool TextDialog(QWidget *Owner,
                QString &Text,
                QList<TText_Formel> &Formeln,
                const QStringList &Feldnamen)
{
    Tdruck_layout_textedit form(Text, Formeln, Feldnamen, Owner);
    // On cancel Text and Formeln keep what was passed in.
    if (!DialogAusfuehren(form)) {
        return false;
    }
    Text = form.Text();
    Formeln = form.Formeln();
    return true;
}

} // namespace frigano
