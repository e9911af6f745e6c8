#pragma once
#include "app/AppConfig.h"
#include "support/ClosedAddress.h"

// The build's settings with every address at a port where nothing listens. Every test starts
// with them (OfflineByDefault.cpp), so a test that starts the game or one of its clients reaches
// only the server it points at itself, never the local one the default settings name.
inline AppConfig offlineSettings() {
    AppConfig config = AppConfig::defaults();
    const std::string& closed = testsupport::closedAddress();
    config.gameServerUrl = closed;
    config.stS3Url = closed + "bucket/";
    config.stCloudfrontUrl = closed + "cdn/";
    return config;
}
