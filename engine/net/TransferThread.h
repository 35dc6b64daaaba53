#pragma once

// Private to engine/net.

#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/Curl.h"
#include "engine/net/Transfer.h"

namespace engine {

/// The one thread that moves the bytes of all HTTP web requests, over connections that it keeps alive.
class TransferThread {
public:
    TransferThread();
    ~TransferThread();

    void Add(std::shared_ptr<Transfer> transfer);
    /// Has the thread look at its transfers again, after one was ended or collected from.
    void Wake();

private:
    class Exchange;

    void Run(const std::stop_token& stop);
    void StartAdded();
    void ResumeOrDrop();
    void FinishCompleted();

    CurlMulti multi = MakeCurlMulti();
    std::map<CURL*, std::unique_ptr<Exchange>> exchanges;
    std::mutex mutex;
    std::vector<std::shared_ptr<Transfer>> added;
    std::jthread thread;
};

}  // namespace engine
