/*
 * Runs the tests after registration, with SIGPIPE ignored so that writing to a closed pipe or
 * socket returns an error instead of ending the process.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "client/Registration.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    std::signal(SIGPIPE, SIG_IGN);
    orvane::RegisterEverything();
    return RUN_ALL_TESTS();
}
