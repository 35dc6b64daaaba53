#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <numeric>
#include <span>
#include <sstream>
#include <thread>

#include "bench/support/Bench.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "tests/e2e/Program.h"
#include "tests/e2e/SampleGame.h"
#include "tests/support/OpenDescriptors.h"
#include "tests/support/Project.h"

namespace e2e {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Real time. LUMORA_ENDURANCE_SECONDS shortens it for a trial; at least three loops are played whatever it
/// is.
constexpr std::chrono::seconds PlayingTime = 10min;
/// Longer than any one loop takes, so that a tour that has stuck ends the bench.
constexpr auto LongestLoop = 5min;
constexpr int LoopsWritten = 1000;

constexpr std::string_view UnloadedLine = " GL objects are left after the unloading";
constexpr std::string_view InWorldLine = "The hero is in the meadow";
constexpr std::string_view LoggedInLine = "Logged in as player";

std::chrono::seconds ChosenPlayingTime() {
    const char* seconds = std::getenv("LUMORA_ENDURANCE_SECONDS");
    const auto parsed = seconds ? ParseInt(seconds) : std::nullopt;
    return parsed && *parsed > 0 ? std::chrono::seconds(*parsed) : PlayingTime;
}

/// The sample's tour without its pictures and its end, and then a switch of language from the world's menu,
/// which starts the client over at the update screen. So the tour can follow again.
std::string LoopedTour() {
    std::vector<std::string> loop;
    for (const std::string& line : Split(ReadFile(SourcePath("sample/tour.txt")), '\n')) {
        if (!line.starts_with("shot ") && line != "quit") loop.push_back(line);
    }
    loop.insert(loop.end(), {"tap Switches/Menu", "wait 5", "tap Settings/Language"});
    std::string lines;
    for (int turn = 0; turn < LoopsWritten; ++turn) lines += Join(loop, "\n") + "\n";
    return lines;
}

/// An open descriptor: what the system names it ("socket:[INODE]", "pipe:[INODE]", "anon_inode:[eventfd]", a
/// path), and for a socket what the kernel's tables tell of it.
struct Descriptor {
    std::string target;
    std::string socket;
};

struct Footprint {
    double megabytes = 0;
    int threads = 0;
    std::vector<Descriptor> descriptors;  ///< In the order of their targets.
    int glObjects = 0;
};

constexpr std::array<std::string_view, 12> TcpStates = {"?",          "ESTABLISHED", "SYN_SENT",  "SYN_RECV",
                                                        "FIN_WAIT1",  "FIN_WAIT2",   "TIME_WAIT", "CLOSE",
                                                        "CLOSE_WAIT", "LAST_ACK",    "LISTEN",    "CLOSING"};

/// An address of the kernel's socket tables, such as "0100007F:1F90": the address's 32-bit words as the
/// machine holds them, then the port, in hexadecimal.
std::string ReadSocketAddress(std::string_view field) {
    const std::string_view hex = field.substr(0, field.find(':'));
    std::array<std::uint32_t, 4> words{};
    for (size_t word = 0; word < std::min(hex.size() / 8, words.size()); ++word)
        words.at(word) = std::stoul(std::string(hex.substr(word * 8, 8)), nullptr, 16);
    std::array<char, INET6_ADDRSTRLEN> text{};
    const bool isIpv4 = hex.size() == 8;
    inet_ntop(isIpv4 ? AF_INET : AF_INET6, words.data(), text.data(), text.size());
    const auto port = std::stoi(std::string(field.substr(hex.size() + 1)), nullptr, 16);
    return isIpv4 ? fmt::format("{}:{}", text.data(), port) : fmt::format("[{}]:{}", text.data(), port);
}

/// The sockets that the process can see, by the target of their descriptors: "tcp LOCAL -> REMOTE STATE",
/// "udp LOCAL -> REMOTE", "raw ..." (such as a ping's), "unix PATH". A TCP socket that is neither connected
/// nor listening is in no table.
std::map<std::string, std::string> Sockets(const std::string& folder) {
    std::map<std::string, std::string> byTarget;
    for (const std::string kind : {"tcp", "tcp6", "udp", "udp6", "raw", "raw6"}) {
        for (const SocketRow& row : ReadSocketTable(folder + "/net/" + kind)) {
            std::string& text = byTarget[fmt::format("socket:[{}]", row.inode)];
            text =
                fmt::format("{} {} -> {}", kind, ReadSocketAddress(row.local), ReadSocketAddress(row.remote));
            const auto state = static_cast<size_t>(row.state);
            if (kind.starts_with("tcp"))
                text += fmt::format(" {}", TcpStates.at(state < TcpStates.size() ? state : 0));
        }
    }
    std::ifstream lines(folder + "/net/unix");
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string slot, references, protocol, flags, type, state, inode, path;
        fields >> slot >> references >> protocol >> flags >> type >> state >> inode >> path;
        if (!inode.empty())
            byTarget[fmt::format("socket:[{}]", inode)] = path.empty() ? "unix" : "unix " + path;
    }
    return byTarget;
}

Footprint Measure(pid_t process, int glObjects) {
    Footprint footprint{.glObjects = glObjects};
    const std::string folder = fmt::format("/proc/{}", process);
    std::ifstream status(folder + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) footprint.megabytes = std::stod(line.substr(6)) / 1024;
        if (line.starts_with("Threads:")) footprint.threads = std::stoi(line.substr(8));
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder + "/fd")) {
        std::error_code closedSinceListed;
        std::string target = std::filesystem::read_symlink(entry.path(), closedSinceListed);
        if (!closedSinceListed) footprint.descriptors.push_back({std::move(target)});
    }
    // Read after the descriptors, so that a socket that they name is in the tables unless it has gone.
    const std::map<std::string, std::string> sockets = Sockets(folder);
    for (Descriptor& descriptor : footprint.descriptors) {
        if (const auto found = sockets.find(descriptor.target); found != sockets.end())
            descriptor.socket = found->second;
    }
    std::ranges::sort(footprint.descriptors, {}, &Descriptor::target);
    return footprint;
}

/// Names the descriptors that are open after the loop `last` and were not after the loop `base`, counting
/// each target as often as it is open.
void ExplainNewDescriptors(std::span<const Footprint> loopEnds, size_t base, size_t last) {
    std::vector<Descriptor> added;
    std::ranges::set_difference(loopEnds[last].descriptors, loopEnds[base].descriptors,
                                std::back_inserter(added), {}, &Descriptor::target, &Descriptor::target);
    bench::Explain(fmt::format(
        "{} more descriptors; these are open after loop {} and were not after loop {}:",
        loopEnds[last].descriptors.size() - loopEnds[base].descriptors.size(), last + 1, base + 1));
    for (const Descriptor& descriptor : added) {
        bench::Explain(descriptor.socket.empty() ? descriptor.target
                                                 : fmt::format("socket {}", descriptor.socket));
    }
}

/// Of `count` loop ends from `first`, the one with the middle count of descriptors. The client keeps idle web
/// connections until a later request finds them closed, and how many depends on how its last requests
/// overlapped, so one loop end may have one or two more than the next. A descriptor that leaks stays open at
/// every later loop end, and so moves the middle unless it leaked in the last few loops.
size_t MiddleByDescriptors(std::span<const Footprint> loopEnds, size_t first, size_t count) {
    std::vector<size_t> loops(count);
    std::iota(loops.begin(), loops.end(), first);
    std::ranges::sort(loops, {}, [&](size_t loop) { return loopEnds[loop].descriptors.size(); });
    return loops.at(count / 2);
}

/// lumora-serve on loopback. After its first start it keeps its ports, so that a restart, which drops every
/// player, finds the clients' addresses still right.
class Publisher {
public:
    Publisher(const std::string& game, const std::string& content)
        : arguments{"--game", game, "--content", content} {
        Start({"--port", "0"});
        // "Serving URL and a game server on port N"
        const std::string output = program->Output();
        const size_t serving = output.find("Serving ");
        const std::vector<std::string> words =
            Split(Trim(output.substr(serving, output.find('\n', serving) - serving)), ' ');
        initUrl = words.at(1);
        const std::string port = initUrl.substr(initUrl.rfind(':') + 1);
        arguments.insert(arguments.end(),
                         {"--port", port.substr(0, port.find('/')), "--game-port", words.back()});
    }

    const std::string& InitUrl() const { return initUrl; }

    void Restart() {
        Stop();
        Start({});
    }

    void Stop() {
        program->Signal(SIGTERM);
        EXPECT_EQ(program->Wait(), 0);
    }

private:
    void Start(const std::vector<std::string>& more) {
        std::vector<std::string> all = arguments;
        all.insert(all.end(), more.begin(), more.end());
        program = std::make_unique<Program>("lumora-serve", all);
        if (!program->WaitForOutput("Serving"))
            throw Error("lumora-serve does not start: {}", program->Output());
    }

    std::vector<std::string> arguments;
    std::string initUrl;
    std::unique_ptr<Program> program;
};

/// The client's output, a line at a time.
class Lines {
public:
    explicit Lines(const Program& program) : program(program) {}

    std::vector<std::string> New() {
        const std::string output = program.Output();
        const size_t end = output.rfind('\n') + 1;
        if (end <= seen) return {};
        std::vector<std::string> lines = Split(std::string_view(output).substr(seen, end - 1 - seen), '\n');
        seen = end;
        return lines;
    }

private:
    const Program& program;
    size_t seen = 0;
};

TEST(Endurance, TheTourLoopedWithLanguageSwitchesAndDroppedConnectionsKeepsTheClientLevel) {
    const SampleGame sample;
    Publisher publisher(sample.Game(), sample.Content());
    sample.Pack(publisher.InitUrl());
    Program client("lumora",
                   {"--package", sample.Package(), "--data", sample.Data(), "--headless", "--fps", "0",
                    "--step", "0.05", "--input", sample.folder.Write("tour.txt", LoopedTour())});
    Lines lines(client);
    std::vector<Footprint> loopEnds;
    int restarts = 0;
    int drops = 0;
    int logins = 0;
    const auto start = Clock::now();
    auto lastLoopEnd = start;
    while (loopEnds.size() < 3 || Clock::now() - start < ChosenPlayingTime()) {
        for (const std::string& line : lines.New()) {
            // The restarts alternate: the login screen's switch, then the menu's at the end of a loop.
            if (line.ends_with(UnloadedLine) && ++restarts % 2 == 0) {
                const std::string_view before =
                    std::string_view(line).substr(0, line.size() - UnloadedLine.size());
                const auto glObjects = ParseInt(before.substr(before.rfind(' ') + 1));
                ASSERT_TRUE(glObjects) << line;
                loopEnds.push_back(Measure(client.Id(), *glObjects));
                lastLoopEnd = Clock::now();
            }
            if (line.ends_with(InWorldLine)) {
                publisher.Restart();
                ++drops;
            }
            if (Contains(line, LoggedInLine)) ++logins;
        }
        ASSERT_LT(Clock::now() - lastLoopEnd, LongestLoop) << "the tour has stuck";
        ASSERT_FALSE(client.HasEnded()) << "the client has ended";
        std::this_thread::sleep_for(20ms);
    }
    client.Signal(SIGTERM);
    EXPECT_EQ(client.Wait(), 0);
    publisher.Stop();
    const std::string output = client.Output();
    EXPECT_FALSE(Contains(output, "[Error]") || Contains(output, "[Exception]"));
    // Every drop was followed by a login again.
    EXPECT_GE(logins, static_cast<int>(loopEnds.size()) + drops);

    // The first loop starts the threads of pools and the connections that are kept, so the second is the
    // base.
    const Footprint& base = loopEnds.at(1);
    const Footprint& last = loopEnds.back();
    const auto afterLast = [&](std::string_view what) {
        return fmt::format("endurance: {} after the last of {} tour loops / after the second", what,
                           loopEnds.size());
    };
    bench::AtMost(afterLast("resident memory"), last.megabytes / base.megabytes, 1.1);
    bench::AtMost(afterLast("threads"), static_cast<double>(last.threads) / base.threads, 1);
    // An odd number of loop ends on either side, a quarter of those after the first.
    const size_t window = std::max<size_t>((loopEnds.size() - 1) / 4, 1) | 1;
    const size_t usualBase = MiddleByDescriptors(loopEnds, 1, window);
    const size_t usualLast = MiddleByDescriptors(loopEnds, loopEnds.size() - window, window);
    const size_t baseDescriptors = loopEnds[usualBase].descriptors.size();
    const size_t lastDescriptors = loopEnds[usualLast].descriptors.size();
    bench::AtMost(
        fmt::format("endurance: open descriptors, median of the last {} of {} tour loops / of loops 2 to {}",
                    window, loopEnds.size(), window + 1),
        static_cast<double>(lastDescriptors) / static_cast<double>(baseDescriptors), 1);
    if (lastDescriptors > baseDescriptors) ExplainNewDescriptors(loopEnds, usualBase, usualLast);
    bench::AtMost(afterLast("GL objects"), static_cast<double>(last.glObjects) / base.glObjects, 1);
}

}  // namespace
}  // namespace e2e
