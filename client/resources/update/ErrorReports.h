#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_set>

namespace lumora {

/// The MD5 of a text as 32 lower-case hexadecimal digits, which is how forms are signed.
std::string UserMd5(std::string_view text);

/// Posts the update's failures to the publisher's error service: each text once, and one in 5 s at most.
class ErrorReports {
public:
    void Add(const std::string& text);

    /// Posts the oldest text when its turn has come. `now` is the real time in seconds.
    void PostNext(double now);

private:
    std::unordered_set<std::string> errerStrDic;  ///< The latest texts, to tell repeats.
    std::deque<std::string> errorQueue;
    double lastSendErrorTime = 0;
};

}  // namespace lumora
