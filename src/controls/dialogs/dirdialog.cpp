/*
 * Builds the folder chooser as a thin view over an OrdnerWahl, which holds the path, the entries,
 * the selection and the rules; the form only mirrors that state. Each user action (row change,
 * double click or Return, backslash, "n", the Arbeitsplatz and new-folder buttons) calls into
 * m_wahl first. It then redraws through showList or showLabel, which also set the label text and
 * whether OK and the new-folder button are enabled. showEvent refills from the rules on each show.
 * done asks the rules before closing and stores the path in DialogOrdner. VerzeichnisWaehlen
 * reuses one instance, registered in g_dirDialog and deleted at application shutdown.
 */
#include "dirdialog.h"

#include "controls/buttons/btncancel.h"
#include "controls/buttons/btnok.h"
#include "controls/buttons/mybtn.h"
#include "controls/forms/applystil.h"
#include "controls/panels/mypanel.h"
#include "controls/panels/panelbtn.h"

#include "base/log.h"
#include "base/proginfo.h"
#include "base/streams.h"
#include "base/textcollector.h"
#include "base/uiservices.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QScreen>

namespace frigano {

namespace {

// A QPointer reads null once the dialog is deleted, so VerzeichnisWaehlen then makes a new one.
QPointer<TDirDialog> g_dirDialog;

void deleteDirDialog()
{
    // Deleting a null pointer does nothing, so a dialog that is already gone is skipped.
    delete g_dirDialog.data();
}

// The icons of fileimages by index; the indexes without a picture stay null.
const QList<QIcon> &fileImages()
{
    // Built once on first use with ob_RamDisk + 1 slots, so each listed index fits. A resource
    // that cannot be loaded or decoded as PNG leaves its slot a null icon.
    static const QList<QIcon> icons = [] {
        QList<QIcon> list(ob_RamDisk + 1);
        for (int index : {int(ob_Ordner),
                          int(ob_Sonstige),
                          int(ob_Wechsel),
                          int(ob_Festplatte),
                          int(ob_CdRom),
                          int(ob_Netz),
                          int(ob_RamDisk)}) {
            QBuffer stream;
            QImage picture;
            if (LoadResourceToStream(QStringLiteral("ORDNERBILD") + QString::number(index),
                                     QStringLiteral("PNG"),
                                     stream)
                && picture.loadFromData(stream.data(), "PNG")) {
                list[index] = QIcon(QPixmap::fromImage(picture));
            }
        }
        return list;
    }();
    return icons;
}

} // namespace

TDirDialog::TDirDialog(QWidget *Owner, OrdnerSicht &Sicht)
    : TMyForm(Owner)
    , m_wahl(Sicht)
{
    // Only the first dialog constructed becomes the shared one; later ones leave g_dirDialog
    // unchanged.
    if (!g_dirDialog) {
        g_dirDialog = this;
    }
    setObjectName(QStringLiteral("DirDialog"));
    SetCaption(QStringLiteral("Verzeichnis wählen..."));
    setMinimumSize(400, 300);
    setContentsMargins(3, 3, 3, 3);

    m_panel1 = new TMyPanel(this);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    m_panel1->resize(m_panel1->width(), 30);
    m_panel1->SetAlign(alTop);
    BitBtn1 = new Tmybtn(m_panel1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->SetCaption(QStringLiteral("Arbeitsplatz"));
    BitBtn1->SetHint(QStringLiteral("zum Arbeitsplatz wechseln"));
    BitBtn1->SetImage(bi_desktop);
    BitBtn1->setCursor(Qt::PointingHandCursor);
    BitBtn1->SetAutosize(true);
    BitBtn1->move(2, 2);
    BitBtn1->OnClick = [this](QObject *) { toTopLevel(); };
    Label1 = new QLabel(m_panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);

    m_panel2 = new TPanelBtn(this);
    m_panel2->setObjectName(QStringLiteral("Panel2"));
    NeuerOrdnerBtn = new Tmybtn(m_panel2);
    NeuerOrdnerBtn->setObjectName(QStringLiteral("NeuerOrdnerBtn"));
    NeuerOrdnerBtn->SetCaption(QStringLiteral("&neues Verzeichnis"));
    NeuerOrdnerBtn->SetImage(bi_neu);
    NeuerOrdnerBtn->SetAutosize(true);
    NeuerOrdnerBtn->OnClick = [this](QObject *) { newFolder(); };
    Okbutton = new TBtnOk(m_panel2);
    Okbutton->setObjectName(QStringLiteral("Okbutton"));
    Abbruchbutton = new TBtnCancel(m_panel2);
    Abbruchbutton->setObjectName(QStringLiteral("Abbruchbutton"));

    List = new QListWidget(this);
    List->setObjectName(QStringLiteral("List"));
    List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List->setSelectionMode(QAbstractItemView::SingleSelection);
    List->setUniformItemSizes(true);
    List->setIconSize(QSize(16, 16));
    // The selection stays visible without the focus.
    QPalette palette = List->palette();
    palette.setColor(QPalette::Inactive,
                     QPalette::Highlight,
                     palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive,
                     QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    List->setPalette(palette);
    SetAlign(List, alClient);
    // The filter sees Return, Enter, backslash and "n" before the list does; see eventFilter.
    List->installEventFilter(this);
    connect(List, &QListWidget::currentRowChanged, this, &TDirDialog::listRowChanged);
    connect(List, &QListWidget::itemDoubleClicked, this, [this] { open(); });

    Log(QStringLiteral("DirDialog"), 0);
    // Starts at the folder stored when the dialog last closed.
    m_wahl.SetPfad(progInfo().DialogOrdner);
}

TDirDialog::~TDirDialog() = default;

void TDirDialog::showEvent(QShowEvent *e)
{
    // An empty title falls back to the default caption; placeholders are filled in either case.
    setWindowTitle(
            TranslateText(m_titel.isEmpty() ? QStringLiteral("Verzeichnis wählen...") : m_titel));
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // On every show the dialog takes half the primary screen in each direction, e.g. 1920 x
        // 1080 gives 960 x 540.
        resize(screen->geometry().width() / 2, screen->geometry().height() / 2);
    }
    ApplyStil(this);
    // FillList then ListClick, so the label and button states match the fresh entries before
    // showList draws them.
    m_wahl.FillList();
    m_wahl.ListClick();
    showList();
    TMyForm::showEvent(e);
    List->setFocus();
}

void TDirDialog::resizeEvent(QResizeEvent *e)
{
    TMyForm::resizeEvent(e);
    placeButtons();
}

void TDirDialog::placeButtons()
{
    // Places the buttons right to left, starting 8 pixels inside the panel's right edge with 8
    // pixels between them: Abbruch, then OK, then new folder. Each is centred vertically on OK's
    // height.
    const int top = (m_panel2->height() - Okbutton->height()) / 2;
    int x = m_panel2->width() - 8;
    for (Tmybtn *b :
         {static_cast<Tmybtn *>(Abbruchbutton), static_cast<Tmybtn *>(Okbutton), NeuerOrdnerBtn}) {
        x -= b->width();
        b->move(x, top);
        x -= 8;
    }
    // The label fills the top panel to the right of BitBtn1, and its width never drops below 0.
    Label1->setGeometry(BitBtn1->Right() + 8,
                        0,
                        qMax(0, m_panel1->width() - BitBtn1->Right() - 10),
                        m_panel1->height());
}

void TDirDialog::showList()
{
    // m_filling mutes listRowChanged while clear, addItem and setCurrentRow fire
    // currentRowChanged, so a rebuild cannot overwrite the rules' selection.
    m_filling = true;
    List->clear();
    // The top level lists the drives in one column; a folder's entries wrap into several columns.
    if (m_wahl.ObersteEbene()) {
        List->setViewMode(QListView::ListMode);
        List->setFlow(QListView::TopToBottom);
        List->setWrapping(false);
    } else {
        List->setViewMode(QListView::ListMode);
        List->setFlow(QListView::TopToBottom);
        List->setWrapping(true);
    }
    const QList<QIcon> &icons = fileImages();
    for (const OrdnerEintrag &e : m_wahl.Eintraege()) {
        // icons.value gives a null icon for an index outside the list.
        auto *item = new QListWidgetItem(icons.value(e.Bild), e.Caption);
        if (m_wahl.ObersteEbene()) {
            // At the top level each entry is 350 pixels wide.
            item->setSizeHint(QSize(350, item->sizeHint().height()));
        }
        List->addItem(item);
    }
    List->setCurrentRow(m_wahl.Auswahl());
    // An Auswahl of -1 leaves no row current and skips scrolling.
    if (m_wahl.Auswahl() >= 0) {
        List->scrollToItem(List->item(m_wahl.Auswahl()));
    }
    m_filling = false;
    showLabel();
}

void TDirDialog::showLabel()
{
    Label1->setText(m_wahl.Label());
    Okbutton->SetEnabled(m_wahl.OkEnabled());
    NeuerOrdnerBtn->SetEnabled(m_wahl.NeuerOrdnerEnabled());
}

void TDirDialog::listRowChanged(int Row)
{
    if (m_filling) {
        return;
    }
    m_wahl.SetAuswahl(Row);
    m_wahl.ListClick();
    showLabel();
}

void TDirDialog::open()
{
    // Hands over the list's current row first, so Oeffnen acts on the row the user sees.
    m_wahl.SetAuswahl(List->currentRow());
    m_wahl.Oeffnen();
    showList();
}

void TDirDialog::toTopLevel()
{
    m_wahl.ObersteEbeneZeigen();
    showList();
    List->setFocus();
}

void TDirDialog::newFolder()
{
    m_wahl.NeuerOrdner();
    showList();
}

bool TDirDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == List && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            open();
            return true;
        }
        if (key->text() == QStringLiteral("\\")) {
            toTopLevel();
            return true;
        }
        // "n" works only while the new-folder button is enabled, as its click does.
        if (key->text() == QStringLiteral("n") && NeuerOrdnerBtn->Enabled()) {
            newFolder();
            return true;
        }
    }
    return TMyForm::eventFilter(watched, event);
}

void TDirDialog::done(int r)
{
    // r == mrOk tells the rules whether OK or cancel closes. When they refuse, the dialog stays
    // open and the list is redrawn from their state.
    if (!m_wahl.CloseQuery(r == mrOk)) {
        showList();
        return;
    }
    m_titel.clear();
    // DialogOrdner takes the path on every close, OK or cancel.
    progInfo().DialogOrdner = m_wahl.Pfad();
    TMyForm::done(r);
}

bool VerzeichnisWaehlen(QString &Path, const QString &Caption)
{
    if (!g_dirDialog) {
        // The constructor registers itself in g_dirDialog, so the result of new need not be kept.
        // qAddPostRoutine deletes the dialog when the application object goes down.
        new TDirDialog;
        ApplyStil(g_dirDialog);
        qAddPostRoutine(deleteDirDialog);
    }
    TDirDialog *dialog = g_dirDialog;
    // An empty Path keeps the folder the dialog already has.
    if (!Path.isEmpty()) {
        dialog->SetPfad(Path);
    }
    dialog->SetTitel(Caption);
    // On anything but OK, Path is left untouched.
    if (dialog->ShowModal() != mrOk) {
        return false;
    }
    Path = dialog->Pfad();
    return true;
}

} // namespace frigano
