#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

// Reports measure text with real fonts, which needs a GUI application but no widget (offscreen in
// the tests). Listing the tests, as the build does, needs none.
int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<QGuiApplication> app;
    if (!testing::GTEST_FLAG(list_tests))
        app = std::make_unique<QGuiApplication>(argc, argv);
    return RUN_ALL_TESTS();
}
