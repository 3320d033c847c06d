#include "app/FrmMain.h"

#include <QTest>
#include <gtest/gtest.h>

namespace fretlore {
namespace {

TEST(MainWindow, OpensAtItsSizeAndClosesCleanly) {
    FrmMain window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.size(), QSize(298, 451));
    EXPECT_TRUE(window.close());
}

} // namespace
} // namespace fretlore
