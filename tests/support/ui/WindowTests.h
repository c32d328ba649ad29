#pragma once

namespace ravo {

/// Runs the Google tests of a program that has windows. It needs no display and leaves no settings behind.
int runWindowTests(int argc, char** argv);

}  // namespace ravo
