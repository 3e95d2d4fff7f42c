#include <QApplication>

#include <gtest/gtest.h>

// The controls need a GUI application; run with QT_QPA_PLATFORM=offscreen, no display is needed.
int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
