// Process entry: runs the application object with the application delegate of the app shell.

#include "app/app_delegate.h"

int main(int argc, char** argv) { return AppDelegate::runApplication(argc, argv); }
