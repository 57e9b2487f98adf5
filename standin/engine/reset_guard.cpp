#include "standin/engine/reset_guard.h"

#include "standin/engine/call_log.h"
#include "standin/engine/classes.h"
#include "standin/engine/media_table.h"

namespace orvi::standin {
namespace {

int livingGuards = 0;

}  // namespace

ResetGuard::ResetGuard() {
    // Made now, these outlive even a guard with static storage.
    Calls();
    Media();
    Classes();
    ++livingGuards;
}

ResetGuard::~ResetGuard() {
    if (--livingGuards == 0) {
        Classes() = {};
        Media() = {};
        Calls() = {};
    }
}

}  // namespace orvi::standin
