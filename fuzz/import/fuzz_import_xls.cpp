// libFuzzer entry of the xls reader of the import.
//
// The reader hands the workbook to a child process, because the library it
// uses can crash or ask for unbounded memory on a damaged file; the parent
// then refuses the file. Such a death in the child is the reader working as
// meant, so the child must not run the fuzzer's own handlers (which would
// record the input as a crash of the reader): after every fork the child
// drops the fuzzer's death callback and its crash signal handlers. Errors the
// parent makes are still caught as usual.
#include <pthread.h>
#include <sanitizer/common_interface_defs.h>

#include <csignal>
#include <cstddef>
#include <cstdint>

#include "ImportFuzzTargets.h"

// A single allocation past this size fails (null, or an exception) instead of
// reaching the fuzzer's malloc limit, which would also fire inside the child.
extern "C" const char* __asan_default_options() {
  return "max_allocation_size_mb=1536:allocator_may_return_null=1";
}

namespace {

void QuietChild() {
  __sanitizer_set_death_callback(nullptr);
  for (const int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGALRM}) std::signal(sig, SIG_DFL);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  pthread_atfork(nullptr, nullptr, QuietChild);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!ornis::fuzz::FuzzImport(ornis::fuzz::ImportFuzzKind::Xls, data, size).isEmpty()) __builtin_trap();
  return 0;
}
