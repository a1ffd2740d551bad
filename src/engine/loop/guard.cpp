/*
 * Sorts the exception that is being handled by its type: canceled work stays silent, a missing
 * resource fails the application, and the rest goes to the console.
 */
#include "engine/base/guard.h"

#include "engine/base/console.h"
#include "engine/io/resources.h"
#include "engine/loop/application.h"
#include "engine/tasks/waits.h"

void engine::ReportCurrentException() noexcept {
    try {
        // Needs a caller inside a catch block; without a current exception this ends the program.
        throw;
    } catch (const Canceled&) {
        // Work that was called off has not failed.
    } catch (const Resources::Missing& missing) {
        Application::Fail(missing.what());
    } catch (const std::exception& exception) {
        Console::Write(Console::Kind::Exception, exception.what());
    } catch (...) {
        Console::Write(Console::Kind::Exception, "Unknown exception");
    }
}
