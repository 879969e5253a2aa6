#include "controls/core/mycontrol.h"
#include "controls/core/myform.h"

#include "base/rangeerror.h"
#include "base/uiservices.h"

#include "support/uitest.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest-spi.h>

namespace frigano {
namespace {

using MyFormTest = test::UiTest;
using test::clickOn;
using test::closeBox;
using test::inspect;
using test::pressKey;

// Takes Enter as a default button does and ends the form with OK.
class DefaultButton : public TMyControl
{
public:
    using TMyControl::TMyControl;
    bool DialogKey(quint16 Key, TShiftState) override
    {
        if (Key != 13) {
            return false;
        }
        if (TMyForm *form = ParentForm()) {
            form->SetModalResult(mrOk);
        }
        return true;
    }
};

// A form whose base and own constructor each hand over a builder; each builder notes its
// run, whether the form counted as built meanwhile, and makes one control.
class SpaeteForm : public TMyForm
{
public:
    SpaeteForm()
    {
        SpaeterBauen([this] { bauen(QStringLiteral("basis")); });
        SpaeterBauen([this] { bauen(QStringLiteral("eigen")); });
    }
    TMyControl *Erstes() const { return Gebaut(m_erstes); }

    QStringList laeufe;

private:
    void bauen(const QString &Name)
    {
        laeufe << Name + (Aufgebaut() ? QStringLiteral(" fertig") : QString());
        auto *c = new TMyControl(this);
        c->setObjectName(Name);
        if (!m_erstes) {
            m_erstes = c;
            // An accessor reached while building finds its part.
            laeufe << (Erstes() == c ? QStringLiteral("erstes") : QStringLiteral("fehlt"));
        }
    }

    TMyControl *m_erstes = nullptr;
};

// The builders run once, in order, on the first show or the first accessor that needs them;
// hiding builds nothing, and the form counts as built only after the last builder.
TEST_F(MyFormTest, ControlsAreBuiltOnceAtTheFirstShowOrUse)
{
    const QStringList einmal{QStringLiteral("basis"),
                             QStringLiteral("erstes"),
                             QStringLiteral("eigen")};
    SpaeteForm gezeigt;
    gezeigt.hide();
    EXPECT_FALSE(gezeigt.Aufgebaut());
    EXPECT_TRUE(gezeigt.findChildren<TMyControl *>().isEmpty());
    answerNextModal({closeBox()});
    gezeigt.ShowModal();
    gezeigt.show();
    QApplication::processEvents();
    gezeigt.Aufbauen();
    EXPECT_TRUE(gezeigt.Aufgebaut());
    EXPECT_EQ(gezeigt.laeufe, einmal);
    EXPECT_EQ(gezeigt.findChildren<TMyControl *>().size(), 2);
    // Controls made while shown are shown with the form.
    EXPECT_TRUE(gezeigt.Erstes()->isVisible());

    SpaeteForm benutzt;
    EXPECT_EQ(benutzt.Erstes()->objectName(), QStringLiteral("basis"));
    benutzt.show();
    EXPECT_EQ(benutzt.laeufe, einmal);
}

// A form whose second builder throws at its first two runs, after it made a panel with a control
// in it and a control inside the first builder's control; both fill one parts record.
class WackeligeForm : public TMyForm
{
public:
    struct Teile
    {
        TMyControl *Basis = nullptr;
        TMyControl *Eigen = nullptr;
    };
    WackeligeForm()
    {
        SpaeterBauen(m_teile, [this] {
            ++basisLaeufe;
            m_teile.Basis = new TMyControl(this);
            m_teile.Basis->setObjectName(QStringLiteral("basis"));
        });
        SpaeterBauen(m_teile, [this] {
            ++laeufe;
            auto *panel = new QWidget(this);
            m_teile.Eigen = new TMyControl(panel);
            new TMyControl(m_teile.Basis);
            if (laeufe <= 2) {
                throw RangeError(QStringLiteral("kaputt"));
            }
        });
    }
    const Teile &teile() const { return Gebaut(m_teile); }

    int basisLaeufe = 0;
    int laeufe = 0;

private:
    Teile m_teile;
};

// A builder that throws leaves the form unbuilt, without what its builders made and with an
// empty parts record; the next show or use runs them all again.
TEST_F(MyFormTest, ThrowingBuilderLeavesTheFormUnbuilt)
{
    WackeligeForm form;
    EXPECT_THROW(form.Aufbauen(), RangeError);
    EXPECT_FALSE(form.Aufgebaut());
    EXPECT_EQ(form.laeufe, 1);
    EXPECT_TRUE(form.findChildren<QWidget *>().isEmpty());

    EXPECT_THROW(form.show(), RangeError);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.findChildren<QWidget *>().isEmpty());

    EXPECT_NE(form.teile().Eigen, nullptr);
    EXPECT_TRUE(form.Aufgebaut());
    EXPECT_EQ(form.basisLaeufe, 3);
    EXPECT_EQ(form.laeufe, 3);
    EXPECT_EQ(form.findChildren<TMyControl *>().size(), 3);
    EXPECT_EQ(form.findChildren<QWidget *>().size(), 4);
    EXPECT_EQ(form.teile().Basis->objectName(), QStringLiteral("basis"));
}

TEST_F(MyFormTest, CloseBoxGivesCancel)
{
    TMyForm form;
    answerNextModal({closeBox()});
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(form.ModalResult(), mrCancel);
    EXPECT_FALSE(form.isVisible());
}

// Forms open with their frame inside the screen's available area: one set to the whole
// area, and one wider than the screen placed beyond its right edge.
TEST_F(MyFormTest, ShownFormLiesInsideTheAvailableArea)
{
    const QRect bereich = QGuiApplication::primaryScreen()->availableGeometry();
    TMyForm ganz;
    ganz.setGeometry(bereich);
    TMyForm breit;
    breit.setGeometry(bereich.right() - 100, bereich.top() + 50, bereich.width() + 300, 200);
    for (TMyForm *form : {&ganz, &breit}) {
        form->show();
        QApplication::processEvents();
        EXPECT_TRUE(bereich.contains(form->frameGeometry()))
                << form->frameGeometry().x() << "," << form->frameGeometry().y() << " "
                << form->frameGeometry().width() << "x" << form->frameGeometry().height();
        EXPECT_GT(form->frameGeometry().height(), form->height()) << "the frame is counted";
        form->hide();
    }
    EXPECT_EQ(breit.frameGeometry().right(), bereich.right());
    EXPECT_EQ(breit.geometry().top(), bereich.top() + 50);
}

TEST_F(MyFormTest, ModalResultSetByAHandlerEndsTheForm)
{
    TMyForm form;
    auto *yes = new TMyControl(&form);
    yes->setObjectName(QStringLiteral("btnJa"));
    int after = 0;
    yes->OnClick = [&](QObject *) {
        form.SetModalResult(mrYes);
        ++after; // the handler runs to its end
    };
    answerNextModal({clickOn(QStringLiteral("btnJa"))});
    EXPECT_EQ(form.ShowModal(), mrYes);
    EXPECT_EQ(after, 1);

    // Not running modally: only stored.
    form.show();
    form.SetModalResult(mrNo);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.ModalResult(), mrNo);
}

TEST_F(MyFormTest, EnterAndEscGoToTheControlsFirst)
{
    TMyForm form;
    auto *edit = new TMyControl(&form);
    edit->setObjectName(QStringLiteral("Edit1"));
    new DefaultButton(&form);
    QList<quint16> keys;
    edit->OnKeyDown = [&](QObject *, quint16 &k, TShiftState) { keys.append(k); };
    answerNextModal({inspect([&](QWidget *) { edit->setFocus(); }),
                     pressKey(Qt::Key_Escape),
                     inspect([&](QWidget *modal) {
                         // Nobody takes Esc: it reaches the focused control, the form stays.
                         EXPECT_TRUE(modal->isVisible());
                         EXPECT_EQ(keys, QList<quint16>({27}));
                     }),
                     pressKey(Qt::Key_Return)});
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(keys, QList<quint16>({27}));
}

int showUnscripted()
{
    TMyForm form;
    return form.ShowModal();
}

TEST_F(MyFormTest, UnscriptedModalFailsWithoutHanging)
{
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(showUnscripted(), mrCancel), "unscripted modal");
}

test::ModalAnswers *g_answers = nullptr;

int leaveOpen()
{
    g_answers->next({inspect([](QWidget *) {})});
    TMyForm form;
    return form.ShowModal();
}

TEST_F(MyFormTest, ModalLeftOpenByItsScriptFailsAndCloses)
{
    g_answers = modals.get();
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(leaveOpen(), mrCancel), "still open after its script");
}

TEST_F(MyFormTest, NestedModalsTakeTheScriptsInOrder)
{
    TMyForm outer;
    auto *open = new TMyControl(&outer);
    open->setObjectName(QStringLiteral("btnOpen"));
    int inner = -1;
    open->OnClick = [&](QObject *) {
        TMyForm dialog(&outer);
        inner = dialog.ShowModal();
    };
    answerNextModal({clickOn(QStringLiteral("btnOpen")), closeBox()});
    answerNextModal({closeBox()});
    EXPECT_EQ(outer.ShowModal(), mrCancel);
    EXPECT_EQ(inner, mrCancel);
    test::saveShot(&outer, QStringLiteral("myform"));
}

} // namespace
} // namespace frigano
