// Who the program is, fixed at build time.
#pragma once

#include <string_view>

namespace paxelon::host {

inline constexpr std::string_view kProductName = "Paxelon";
inline constexpr std::string_view kVersion = "1.1.8";
inline constexpr std::string_view kFileVersion = "1.1.8.0";
inline constexpr std::string_view kIdentifier = "com.paxelon.desktop";
inline constexpr std::string_view kProgramName = "paxelon";  // WM class, data folder

// The one window.
inline constexpr std::string_view kWindowLabel = "main";
inline constexpr std::string_view kWindowTitle = "Nubora";
inline constexpr int kWindowWidth = 1024;
inline constexpr int kWindowHeight = 768;

// The asset store is served under this scheme; the start page is its root.
inline constexpr std::string_view kScheme = "paxelon";
inline constexpr std::string_view kStartUrl = "paxelon://app/";

// The page-side name of the script bridge, and the channel it posts on.
inline constexpr std::string_view kBridgeGlobal = "__paxelon";
inline constexpr std::string_view kBridgeChannel = "paxelon";

// The 32 x 32 RGBA window icon (icons/window-32x32.rgba), linked in.
inline constexpr int kIconSize = 32;

}  // namespace paxelon::host
