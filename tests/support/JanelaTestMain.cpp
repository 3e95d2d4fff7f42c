#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

// The main of the tests of widgets (screens, controls, the preview): an application with widgets,
// offscreen in the tests. Listing the tests, as the build does, needs none.
int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<QApplication> app;
    if (!testing::GTEST_FLAG(list_tests))
        app = std::make_unique<QApplication>(argc, argv);
    return RUN_ALL_TESTS();
}
