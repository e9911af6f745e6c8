#include "ClientHarness.h"

namespace {

// Stops the shared server while the rest of the program is still whole.
class StopSharedServer : public ::testing::Environment {
public:
    void TearDown() override { clienttest::SharedServer::instance().stop(); }
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new StopSharedServer);

}  // namespace
