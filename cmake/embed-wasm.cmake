# cmake -DWASM=<module.wasm> -DOUT=<wasm.ts> -DKEY=<hex> -DIV=<hex> -P embed-wasm.cmake
# Writes the runtime's generated module: the cipher module as base64, plus the
# key/IV pair it was built with (shared constants, used by tests to check the
# module against an independent AES implementation).
find_program(BASE64 base64 REQUIRED)
execute_process(COMMAND ${BASE64} -w0 ${WASM} OUTPUT_VARIABLE encoded RESULT_VARIABLE failed)
if(failed OR encoded STREQUAL "")
  message(FATAL_ERROR "cannot base64-encode ${WASM}")
endif()
string(TOLOWER "${KEY}" KEY)
string(TOLOWER "${IV}" IV)
file(WRITE ${OUT} "// Generated from cipher/ by cmake/embed-wasm.cmake at build time; do not edit.
export const CIPHER_WASM_BASE64 =
  '${encoded}'
export const CIPHER_KEY_HEX = '${KEY}'
export const CIPHER_IV_HEX = '${IV}'
")
