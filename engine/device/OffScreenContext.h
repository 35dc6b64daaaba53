#pragma once

namespace engine {

/// An OpenGL ES 3.1 context without any surface, current on the thread that made it.
class OffScreenContext {
public:
    /// Throws when the system has none to give.
    OffScreenContext();
    OffScreenContext(const OffScreenContext&) = delete;
    OffScreenContext& operator=(const OffScreenContext&) = delete;
    ~OffScreenContext();

private:
    void* display = nullptr;
};

}  // namespace engine
