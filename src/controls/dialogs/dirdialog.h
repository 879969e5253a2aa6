#pragma once

#include "controls/dialogs/logic/ordnerwahl.h"

#include "controls/core/myform.h"

#include <QString>

class QLabel;
class QListWidget;

namespace frigano {

class TBtnCancel;
class TBtnOk;
class TMyPanel;
class TPanelBtn;
class Tmybtn;

// The folder chooser: the drives (the mounted file systems) and the folders of a drive,
// ".." to go up, "Arbeitsplatz" to the drives, new folders, one folder picked with OK. The
// first one made registers itself as the one VerzeichnisWaehlen shows. Pfad (FPfad) starts
// at DialogOrdner; DialogOrdner takes the label's folder whenever the dialog closes.
class TDirDialog : public TMyForm
{
    Q_OBJECT
public:
    explicit TDirDialog(QWidget *Owner = nullptr, OrdnerSicht &Sicht = echteOrdnerSicht());
    ~TDirDialog() override;

    QString Pfad() const { return m_wahl.Pfad(); }
    void SetPfad(const QString &Value) { m_wahl.SetPfad(Value); }
    // The caption of the next show; emptied when the dialog closes.
    QString Titel() const { return m_titel; }
    void SetTitel(const QString &Value) { m_titel = Value; }
    const OrdnerWahl &Wahl() const { return m_wahl; }

    Tmybtn *BitBtn1 = nullptr;
    QLabel *Label1 = nullptr;
    QListWidget *List = nullptr;
    Tmybtn *NeuerOrdnerBtn = nullptr;
    TBtnOk *Okbutton = nullptr;
    TBtnCancel *Abbruchbutton = nullptr;

    // Asks the rules whether the dialog may close; then FormClose.
    void done(int r) override;

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showList();
    void showLabel();
    void listRowChanged(int Row);
    void open();
    void toTopLevel();
    void newFolder();
    void placeButtons();

    OrdnerWahl m_wahl;
    QString m_titel;
    TMyPanel *m_panel1 = nullptr;
    TPanelBtn *m_panel2 = nullptr;
    bool m_filling = false;
};

// The one folder chooser (made on first use, styled); Path, when not empty, becomes its
// folder; Caption its caption. On OK Path takes the chosen folder (ending with "/") and the
// answer is true; otherwise Path stays and the answer is false.
bool VerzeichnisWaehlen(QString &Path, const QString &Caption);

} // namespace frigano
