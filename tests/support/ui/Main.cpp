#include "support/ui/WindowTests.h"

/// The start of every test program that has windows.
int main(int argc, char** argv) { return ravo::runWindowTests(argc, argv); }
