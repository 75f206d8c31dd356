/*
 * Runs the tests, and turns a logged fault into a failure of the running test unless a capture
 * expects it at that moment.
 */
#include <gmock/gmock.h>

#include "base/Log.h"
#include "support/LogCapture.h"

int main(int argc, char** argv) {
    using namespace ottra;

    // Owns the subscription, so it has to live until the tests are done.
    const Lifetime run;
    Log::OnEntry().Subscribe(&run, [](eLogLevel level, std::string_view text) {
        if (level == eLogLevel::FAULT && !test::LogCapture::AreFaultsExpected()) {
            ADD_FAILURE() << "Fault: " << text;
        }
    });
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
