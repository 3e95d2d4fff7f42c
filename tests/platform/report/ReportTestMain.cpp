#include <QApplication>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

// Text measuring needs a GUI application and the preview needs widgets. Listing the tests
// (as test discovery does at build time) needs neither, so no display is required then.
int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<QApplication> app;
    if (!testing::GTEST_FLAG(list_tests))
        app = std::make_unique<QApplication>(argc, argv);
    return RUN_ALL_TESTS();
}
