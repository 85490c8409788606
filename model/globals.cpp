/*
 * Keeps the shared record in a function-local static; resets assign into it, so references to it
 * stay valid.
 */
#include "model/globals.h"

namespace kelpo {

namespace {
ProgramRecord& instance()
{
    static ProgramRecord record;
    return record;
}
} // namespace

ProgramRecord& Globals() { return instance(); }

void ResetGlobals() { instance() = ProgramRecord{}; }

// The cast confines the assignment to the base part.
void ClearResultStore() { static_cast<ResultStore&>(instance()) = ResultStore{}; }

} // namespace kelpo
