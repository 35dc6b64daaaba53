/*
 * Turns a script failure into its message, while exceptions other than `ScriptError` pass through.
 */
#include "tests/support/script/TestScript.h"

#include "engine/base/Error.h"

namespace engine {

std::string TestScript::ErrorOf(std::string_view code) {
    try {
        Run(code);
        return "";
    } catch (const ScriptError& error) {
        return error.what();
    }
}

}  // namespace engine
