#include <cstdio>
#include <cstring>
#include <string>

#include "app/AppConfig.h"

int main(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--settings") == 0) {
            std::string error;
            auto config = AppConfig::fromFile(argv[i + 1], error);
            if (!config) {
                std::fprintf(stderr, "%s\n", error.c_str());
                return 1;
            }
            AppConfig::setCurrent(*config);
        }
    }
    std::printf("game server: %s\n", AppConfig::current().gameServerUrl.c_str());
    return 0;
}
