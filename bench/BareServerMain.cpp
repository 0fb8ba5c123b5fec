// pinvale-bare-server PORT: the bare HTTP server, for measuring from outside what the real one costs.
#include <csignal>
#include <cstdio>
#include <string>

#include "BareServer.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pinvale-bare-server PORT\n");
        return 2;
    }
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    const pinvale::bench::BareServer server(std::stoi(argv[1]));
    int signal = 0;
    sigwait(&stopSignals, &signal);
}
