# The one default key and IV of the project file (AES-128, 32 hex digits each).
# Change them only together with every file that must stay readable: files made
# with one pair cannot be read with another. Override per build with
#   cmake -DPAXELON_CIPHER_KEY=<32 hex digits> -DPAXELON_CIPHER_IV=<32 hex digits>
set(PAXELON_CIPHER_KEY "e2a9e8dc4c834e13a313f10aac4a40c7"
    CACHE STRING "AES-128 key of the project file (32 hex digits)")
set(PAXELON_CIPHER_IV "8a0c19e4221c3a6883df1d7db699586f"
    CACHE STRING "AES-128-CBC IV of the project file (32 hex digits)")
