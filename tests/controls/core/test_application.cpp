#include "controls/core/application.h"
#include "controls/core/mycontrol.h"
#include "controls/core/myform.h"
#include "controls/menus/mymainmenu.h"

#include "base/rangeerror.h"

#include "support/uitest.h"

#include <QApplication>
#include <QProxyStyle>
#include <QTest>
#include <QToolButton>

#include <stdexcept>

namespace frigano {
namespace {

using ApplicationTest = test::UiTest;

// An exception that escapes a handler stops at the application: logged, reported once after
// the event, and the program goes on. The widgets live inside withoutLeakCheck: the
// exceptions cross Qt's code on purpose.
TEST_F(ApplicationTest, EscapingExceptionIsReportedOnceAndTheLoopGoesOn)
{
    ASSERT_NE(qobject_cast<Application *>(qApp), nullptr);
    test::withoutLeakCheck([&] {
        TMyForm form;
        auto *control = new TMyControl(&form);
        int clicks = 0;
        control->OnClick = [&](QObject *) {
            ++clicks;
            if (clicks <= 2) {
                throw RangeError(QStringLiteral("Index 7 außerhalb"));
            }
            throw std::runtime_error("kaputt");
        };
        form.show();

        QTest::mouseClick(control, Qt::LeftButton);
        QTest::mouseClick(control, Qt::LeftButton);
        EXPECT_TRUE(ui.requests.isEmpty()) << "reported inside the handler";
        QApplication::processEvents();
        ASSERT_EQ(ui.requests.size(), 1);
        EXPECT_EQ(ui.requests[0].kind, QStringLiteral("error"));
        EXPECT_EQ(ui.requests[0].text, QStringLiteral("Index 7 außerhalb"));
        // Both exceptions are in the log.
        EXPECT_EQ(debug.lines.filter(QStringLiteral("Exception in frigano::TMyControl")).size(), 2);

        QTest::mouseClick(control, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(clicks, 3);
        ASSERT_EQ(ui.requests.size(), 2);
        EXPECT_EQ(ui.requests[1].text, QStringLiteral("kaputt"));
    });
}

// The application's style is the platform's; a menu bar's extension picture, made at its
// first look, is the platform style's picture.
TEST_F(ApplicationTest, StyleDrawsTheExtensionPictureOfThePlatformStyle)
{
    auto *stil = qobject_cast<QProxyStyle *>(QApplication::style());
    ASSERT_NE(stil, nullptr);
    ASSERT_NE(stil->baseStyle(), nullptr);
    EXPECT_FALSE(stil->baseStyle()->name().isEmpty());
    const QIcon spaet = stil->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QIcon echt = stil->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    EXPECT_FALSE(spaet.isNull());
    for (const QSize groesse : {QSize(8, 16), QSize(16, 32), QSize(12, 12)}) {
        EXPECT_EQ(spaet.pixmap(groesse).toImage(), echt.pixmap(groesse).toImage());
        EXPECT_EQ(spaet.actualSize(groesse), echt.actualSize(groesse));
    }
    tmyMainMenu menu;
    EXPECT_FALSE(menu.findChild<QToolButton *>()->icon().isNull());
}

} // namespace
} // namespace frigano
