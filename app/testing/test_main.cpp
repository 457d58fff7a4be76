#include <gtest/gtest.h>

#include "app/app_delegate.h"
#include "platform/testing/fixture.h"

// The app's widget test programs start as the application does: the platform fixture makes the
// application, then the service layer is given the documents folder; they end as the platform's do
// (without static destructors once the web engine is loaded).
int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ui::testing::Fixture::instance();
    AppDelegate::installServicePaths();
    return ui::testing::Fixture::finishRun(RUN_ALL_TESTS());
}
