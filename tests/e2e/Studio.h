#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include "standins/server/PublisherServer.h"
#include "tests/e2e/Program.h"

namespace e2e {

/// A game, its publisher and one player's device. The game has the sample's first scene and update screen,
/// and scripts that print "playing edition N in LANGUAGE" and quit.
class Studio {
public:
    Studio();

    engine::TempFolder folder;  ///< Holds "game", "content", "package" and the device's "data".
    std::string platform = "android";
    engine::Json gameFile;  ///< game.json
    engine::Json config;    ///< config.txt; the init addresses are the publisher's unless they are set.
    standin::PublisherServer::Setup publisher;

    /// Takes a path within the game folder.
    void Write(const std::string& path, std::string_view bytes) const { folder.Write("game/" + path, bytes); }
    /// Starts the publisher unless it runs, and packs the game with that version and edition. Only the first
    /// package is installed.
    void Release(int edition);

    /// `input` is the lines of an input file. Nothing is drawn unless `options` hold "--headless".
    std::unique_ptr<Program> Start(std::vector<std::string> options = {},
                                   const std::string& input = "") const;
    /// Runs the game to its end, expects the exit code 0, and gives its output.
    std::string Play(std::vector<std::string> options = {}, const std::string& input = "") const;

    std::string InitUrl();
    /// The files that were fetched from the publisher by their MD5 since the last call, without that suffix.
    std::vector<std::string> TakeDownloads();
    /// The files among these request targets that were fetched by their MD5, without that suffix.
    std::vector<std::string> FetchedFiles(const std::vector<std::string>& targets) const;
    /// Within `folder`.
    std::string CacheRoot() const { return "data/" + BundleFolder(); }
    std::string ContentRoot() const { return "content/" + BundleFolder(); }

private:
    std::string BundleFolder() const;

    std::mutex lock;
    std::vector<std::string> requests;
    bool isInstalled = false;
    std::optional<standin::PublisherServer> server;
};

}  // namespace e2e
