#pragma once

namespace Quor {

// Which kind of platform the app runs on.
struct Platform {
    // An iPhone or Android player.
    static bool isMobile();
    // A browser build.
    static bool isWeb();
    // A Windows or macOS player.
    static bool isDesktop();
    // The engine's editor on Windows or macOS.
    static bool isEditor();
};

} // namespace Quor
