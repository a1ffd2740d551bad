#include "engine/base/handle.h"

Owner Owner::App() {
    // Never destroyed, so that it is still alive for the destructors of other statics.
    static const Scope* const program = new Scope;
    return *program;
}
