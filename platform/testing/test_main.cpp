#include <gtest/gtest.h>

#include "platform/testing/fixture.h"

// Widget tests need the application before the first test: the fixture makes it.
int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ui::testing::Fixture::instance();
    return ui::testing::Fixture::finishRun(RUN_ALL_TESTS());
}
