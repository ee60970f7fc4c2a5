// The cipher as a freestanding WebAssembly module (no libc, no runtime). The
// runtime copies a whole file into linear memory, calls encrypt or decrypt,
// and copies the result out. Errors are values, never traps.
//
//   reset()                forget every allocation (call before each file)
//   alloc(n) -> ptr        n bytes, 16-byte aligned; 0 when memory cannot grow
//   encrypt(ptr, n) -> st  0 ok, 4 out of memory
//   decrypt(ptr, n) -> st  0 ok, 1 bad length, 2 bad padding, 3 not UTF-8,
//                          4 out of memory
//   result_ptr(), result_len()  output of the last call that returned 0
//
// Growing memory detaches the JavaScript view of it: take a fresh view of
// `memory.buffer` after every call.
#include <stddef.h>
#include <stdint.h>

#include "cipher/cipher.h"
#include "cipher/project_key.h"

#define PAXELON_EXPORT(name) extern "C" __attribute__((export_name(name)))

extern "C" unsigned char __heap_base;

namespace {

using namespace paxelon::cipher;

constexpr uint64_t kPageSize = 65536;

uintptr_t g_top = 0;
uintptr_t g_result = 0;
size_t g_result_len = 0;
Context g_context;
bool g_context_ready = false;

uintptr_t heap_start() { return (reinterpret_cast<uintptr_t>(&__heap_base) + 15) & ~uintptr_t{15}; }

uint8_t* allocate(size_t n) {
  if (g_top == 0) g_top = heap_start();
  const uint64_t end = (uint64_t{g_top} + n + 15) & ~uint64_t{15};
  const uint64_t have = uint64_t{__builtin_wasm_memory_size(0)} * kPageSize;
  if (end > have) {
    const uint64_t pages = (end - have + kPageSize - 1) / kPageSize;
    if (pages > SIZE_MAX || __builtin_wasm_memory_grow(0, static_cast<size_t>(pages)) == SIZE_MAX) {
      return nullptr;
    }
  }
  auto* start = reinterpret_cast<uint8_t*>(g_top);
  g_top = static_cast<uintptr_t>(end);
  return start;
}

const Context& context() {
  if (!g_context_ready) {
    init_project(g_context);
    g_context_ready = true;
  }
  return g_context;
}

int32_t finish(Status status, const uint8_t* out, size_t len) {
  g_result = status == Status::ok ? reinterpret_cast<uintptr_t>(out) : 0;
  g_result_len = status == Status::ok ? len : 0;
  return static_cast<int32_t>(status);
}

}  // namespace

PAXELON_EXPORT("reset") void paxelon_reset() {
  g_top = heap_start();
  g_result = 0;
  g_result_len = 0;
}

PAXELON_EXPORT("alloc") uint8_t* paxelon_alloc(size_t n) { return allocate(n); }

PAXELON_EXPORT("encrypt") int32_t paxelon_encrypt(const uint8_t* in, size_t n) {
  if (n > kMaxPlainSize) return finish(Status::no_memory, nullptr, 0);
  const size_t size = encrypted_size(n);
  uint8_t* out = allocate(size);
  if (out == nullptr) return finish(Status::no_memory, nullptr, 0);
  encrypt(context(), in, n, out);
  return finish(Status::ok, out, size);
}

PAXELON_EXPORT("decrypt") int32_t paxelon_decrypt(const uint8_t* in, size_t n) {
  uint8_t* out = allocate(n);
  if (out == nullptr) return finish(Status::no_memory, nullptr, 0);
  size_t len = 0;
  const Status status = decrypt(context(), in, n, out, &len);
  return finish(status, out, len);
}

PAXELON_EXPORT("result_ptr") uintptr_t paxelon_result_ptr() { return g_result; }

PAXELON_EXPORT("result_len") size_t paxelon_result_len() { return g_result_len; }
