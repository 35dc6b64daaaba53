#pragma once

#include <string>
#include <vector>

namespace engine {

/// The ids of the other processes that run this same program file under the same name.
std::vector<int> OtherRunningCopies();

/// Ends a process at once. False when there is none of that id or it may not be ended.
bool EndProcess(int id);

/// Starts `target` when it is a program, and otherwise hands the document or address to the desktop's opener.
/// It travels as one argument and no shell sees it. Does not wait; throws when nothing could be started. Main
/// thread only.
void OpenWithSystem(const std::string& target);

/// The same for an address from outside, which must begin with a scheme other than "file", and so can never
/// name a program of this device.
void OpenAddress(const std::string& address);

}  // namespace engine
