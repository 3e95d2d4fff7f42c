#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The session form is a widget (offscreen in the tests). Its local sockets live in the temporary
// folder; a private one keeps them apart from a stand-in main module someone runs by hand.
int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    QTemporaryDir soquetes;
    qputenv("TMPDIR", soquetes.path().toLocal8Bit());
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
