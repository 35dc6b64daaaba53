/*
 * Runs a publisher server and a game server until SIGINT or SIGTERM arrives. The options and the
 * game's build settings are gathered into one setup, which must be complete before the publisher
 * is built from it. The servers live in the scope of the work, so their lifetime is the time spent
 * waiting for a signal.
 */
#include <csignal>

#include "apps/CommandLine.h"
#include "client/core/settings/BuildSettings.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "standins/server/GameServer.h"
#include "standins/server/PublisherServer.h"

namespace {

using namespace engine;

constexpr int DefaultPort = 18470;

/// Blocks the signals that end the program, in the threads that start later too, for `sigwait` to take.
sigset_t BlockEndingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

}  // namespace

int main(int argc, char** argv) {
    standin::PublisherServer::Setup setup{.port = DefaultPort};
    std::filesystem::path game;
    // Zero lets the system choose, so the real port is known only from the running game server.
    int gamePort = 0;
    CLI::App app("Stands in for the publisher on loopback: init service, reports, content and a game server.",
                 "lumora-serve");
    app.add_option("--content", setup.content, "The content tree that lumora-pack made")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--game", game, "The game folder whose salt and data key to use")
        ->check(CLI::ExistingDirectory);
    app.add_option("--port", setup.port, "The HTTP port; 0 takes a free one")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    app.add_option("--game-port", gamePort, "The game server's port; a free one by default")
        ->check(CLI::Range(0, 65535));
    app.add_option("--lowest-version", setup.lowestVersion,
                   "Packages with a lower versionCode stop at the version gate");

    return apps::Run(app, argc, argv, apps::Failed, [&] {
        // Without a game folder the settings are read from an empty object.
        const Json build = game.empty() ? Json::Object() : Json::Parse(ReadFile(game / "game.json"))["build"];
        const auto secrets = lumora::BuildSettings::FromJson(build);
        setup.formSigningSalt = secrets.formSigningSalt;
        setup.initDataEncryptKey = secrets.initDataEncryptKey;

        // Must come before the servers start. A thread inherits the signal mask of its creator,
        // and one started earlier could still receive the signal and end the process.
        const sigset_t endingSignals = BlockEndingSignals();
        // Built before the publisher, whose setup needs the port that this server got.
        const standin::GameServer gameServer(gamePort);
        setup.gameServerPort = gameServer.Port();
        const standin::PublisherServer publisher(setup);
        Log::Info("Serving {} and a game server on port {}", publisher.InitUrl(), gameServer.Port());
        int signal = 0;
        // Holds the servers alive. On return they are destroyed in reverse order, the publisher
        // first.
        sigwait(&endingSignals, &signal);
    });
}
