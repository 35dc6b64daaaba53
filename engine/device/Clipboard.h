#pragma once

#include <string>

namespace engine {

template <class T>
class TypeBuilder;

/// The system's clipboard while there is a window, and one of the process's own otherwise. Main thread only.
class Clipboard {
public:
    static void Describe(TypeBuilder<Clipboard>& type);

    static std::string Text();
    static void SetText(const std::string& text);
};

}  // namespace engine
